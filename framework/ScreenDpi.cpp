#include "framework/ScreenDpi.h"

#include "framework/AppContext.h"

BaseUnits ScreenDpi::reference{0, 0};
int ScreenDpi::current = ReferenceDpi;

namespace {
// Present from Windows 10 version 1607 on; older systems have one DPI for
// all monitors.
using DpiForWindowFunction = UINT(WINAPI*)(HWND);

DpiForWindowFunction DpiForWindow() {
    static const auto function = reinterpret_cast<DpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    return function;
}

int SystemFontHeight() {
    LOGFONTA font{};
    GetObjectA(GetStockObject(SYSTEM_FONT), sizeof font, &font);
    return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
}
}  // namespace

void ScreenDpi::Start() {
    const LONG units = GetDialogBaseUnits();
    const int systemDpi = OfSystem();
    reference = ReferenceBaseUnits({LOWORD(units), HIWORD(units)}, SystemFontHeight(), systemDpi);
    Apply(systemDpi);
}

void ScreenDpi::Apply(int dpi) {
    current = dpi > 0 ? dpi : ReferenceDpi;
    const BaseUnits units = BaseUnitsForDpi(reference, current);
    AppContext::baseUnitX = static_cast<std::uint16_t>(units.x);
    AppContext::baseUnitY = static_cast<std::uint16_t>(units.y);
}

int ScreenDpi::OfWindow(HWND window) {
    if (DpiForWindowFunction function = DpiForWindow())
        if (const UINT dpi = function(window)) return static_cast<int>(dpi);
    return OfSystem();
}

int ScreenDpi::OfSystem() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : ReferenceDpi;
}
