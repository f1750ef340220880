/*
 * Holds the DPI the windows are laid out for and writes the dialog base units that follow from it
 * into AppContext. Start measures the reference units once, and Apply scales from them, so Start
 * has to run before a window applies a DPI of its own. AdjustFrame and Metric read the DPI last
 * applied and turn to the per-DPI user32 calls only when it differs from the system's.
 */
#include "framework/ScreenDpi.h"

#include "framework/AppContext.h"

// Zero until Start fills it. Apply reads it but leaves it alone, so repeated DPI changes do not
// pile up rounding.
BaseUnits ScreenDpi::reference{0, 0};
int ScreenDpi::current = ReferenceDpi;

namespace {
// A user32 function that older systems lack; null there.
template <typename Function>
Function User32Function(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

// Present from Windows 10 version 1607 on; older systems have one DPI for
// all monitors.
using DpiForWindowFunction = UINT(WINAPI*)(HWND);

DpiForWindowFunction DpiForWindow() {
    // Looked up on the first call only; a null result is kept too.
    static const auto function = User32Function<DpiForWindowFunction>("GetDpiForWindow");
    return function;
}

using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using MetricForDpiFunction = int(WINAPI*)(int, UINT);

int SystemFontHeight() {
    LOGFONTA font{};
    GetObjectA(GetStockObject(SYSTEM_FONT), sizeof font, &font);
    // A LOGFONT height is negative when it gives the character height instead of the cell height;
    // only the size matters here.
    return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
}
}  // namespace

void ScreenDpi::Start() {
    // The low word holds the horizontal unit, the high word the vertical one.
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
    AppContext::referenceUnitX = static_cast<std::uint16_t>(reference.x);
    AppContext::referenceUnitY = static_cast<std::uint16_t>(reference.y);
    AppContext::unitsDpi = current;
}

int ScreenDpi::OfWindow(HWND window) {
    // GetDpiForWindow returns 0 for an invalid window, which then gets the system's DPI like a
    // platform without the function.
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

void ScreenDpi::AdjustFrame(RECT& rectangle, DWORD style, bool menu) {
    static const auto adjust = User32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    if (adjust && current != OfSystem()) {
        adjust(&rectangle, style, menu ? TRUE : FALSE, 0, static_cast<UINT>(current));
        return;
    }
    AdjustWindowRect(&rectangle, style, menu ? TRUE : FALSE);
}

int ScreenDpi::Metric(int index) {
    static const auto metric = User32Function<MetricForDpiFunction>("GetSystemMetricsForDpi");
    if (metric && current != OfSystem()) return metric(index, static_cast<UINT>(current));
    return GetSystemMetrics(index);
}
