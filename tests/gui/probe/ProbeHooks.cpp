// Hook procedures that the end-to-end driver installs on a program's thread:
// Windows loads this library into the program and runs the hooks there,
// where the program's menu handles are valid and its message queue is seen
// as the program sees it. Answers go into properties of the program's window.
//
// "PellixMenuProbe", sent: the item's GetMenuState result plus one (0 means
// no answer) goes into the property "PellixMenuProbe".
//   lParam 0: wParam is a command of the window's menu.
//   lParam 1: wParam is a command of the window's system menu.
//   lParam 2: wParam is (popup position << 16 | item position) in the menu bar.
//   lParam 3: wParam is a command of the window's menu, and the item's text
//   goes into the property "PellixMenuTextProbe" as a global atom (0: none),
//   which the driver reads and deletes.
// "PellixPostedProbe", posted: when the program takes it from its queue
// (every message posted before it has then been handled), wParam goes into
// the property "PellixPostedProbe".
// A key-up of the unassigned virtual key 0x97, given as real input after
// other input: when the program takes it from its queue (all input given
// before it has then been taken), the property "PellixInputProbe" of every
// top-level window of the thread counts one up.
// "PellixPaintProbe", sent: every window of the thread paints what it has
// pending, and the thread then waits for messages for no time at all, which
// is where Wine puts what the thread has drawn on the screen.
// "PellixDpiProbe", sent with the new DPI in wParam and the present one in
// lParam: the window receives WM_DPICHANGED as the system sends it when the
// window moves to a monitor of that DPI, with the window's rectangle scaled
// from its top-left corner as the suggested one.
// "PellixHighContrastProbe", sent with wParam 1 (on) or 0 (off): the
// program's system colours become a high contrast scheme's, white on black,
// and its own calls of SystemParametersInfoA answer SPI_GETHIGHCONTRAST
// with high contrast on from then on (Wine's answer is always off), or, with
// 0, are the system's again; and the window receives WM_SETTINGCHANGE as the
// system sends it when the user switches high contrast.
// RefuseMainWindowHook is installed for every thread instead: see there.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK MenuProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && call->message == RegisterWindowMessageA("PellixMenuProbe")) {
        UINT state = 0xFFFFFFFF;
        if (call->lParam == 0)
            state = GetMenuState(GetMenu(call->hwnd), static_cast<UINT>(call->wParam), MF_BYCOMMAND);
        else if (call->lParam == 1)
            state = GetMenuState(GetSystemMenu(call->hwnd, FALSE), static_cast<UINT>(call->wParam), MF_BYCOMMAND);
        else if (call->lParam == 2)
            state = GetMenuState(GetSubMenu(GetMenu(call->hwnd), HIWORD(call->wParam)), LOWORD(call->wParam),
                                 MF_BYPOSITION);
        SetPropA(call->hwnd, "PellixMenuProbe", reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(state) + 1));
        if (call->lParam == 3) {
            char text[256] = "";
            GetMenuStringA(GetMenu(call->hwnd), static_cast<UINT>(call->wParam), text, sizeof text, MF_BYCOMMAND);
            const ATOM atom = text[0] ? GlobalAddAtomA(text) : 0;
            SetPropA(call->hwnd, "PellixMenuTextProbe", reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

namespace {
constexpr WPARAM InputMarkerKey = 0x97;

BOOL CALLBACK CountInputMarker(HWND window, LPARAM) {
    const auto seen = reinterpret_cast<UINT_PTR>(GetPropA(window, "PellixInputProbe"));
    SetPropA(window, "PellixInputProbe", reinterpret_cast<HANDLE>(seen + 1));
    return TRUE;
}

BOOL CALLBACK PaintNow(HWND window, LPARAM) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return TRUE;
}
}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK PostedProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code >= 0 && wParam == PM_REMOVE) {
        if (message->message == RegisterWindowMessageA("PellixPostedProbe"))
            SetPropA(message->hwnd, "PellixPostedProbe", reinterpret_cast<HANDLE>(message->wParam));
        // The key-up may reach any window of the thread, or none.
        else if ((message->message == WM_KEYUP || message->message == WM_SYSKEYUP) && message->wParam == InputMarkerKey)
            EnumThreadWindows(GetCurrentThreadId(), CountInputMarker, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK PaintProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && call->message == RegisterWindowMessageA("PellixPaintProbe")) {
        EnumThreadWindows(GetCurrentThreadId(), PaintNow, 0);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK DpiProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && call->message == RegisterWindowMessageA("PellixDpiProbe") && call->lParam > 0) {
        const int dpi = static_cast<int>(call->wParam);
        const int present = static_cast<int>(call->lParam);
        RECT suggested{};
        GetWindowRect(call->hwnd, &suggested);
        suggested.right = suggested.left + MulDiv(suggested.right - suggested.left, dpi, present);
        suggested.bottom = suggested.top + MulDiv(suggested.bottom - suggested.top, dpi, present);
        SendMessageA(call->hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

namespace {
bool highContrast = false;
decltype(&SystemParametersInfoA) systemParameters = nullptr;

BOOL WINAPI ParametersWithHighContrast(UINT action, UINT size, void* data, UINT flags) {
    if (action != SPI_GETHIGHCONTRAST || !data) return systemParameters(action, size, data, flags);
    auto* setting = static_cast<HIGHCONTRASTA*>(data);
    setting->dwFlags = highContrast ? HCF_HIGHCONTRASTON | HCF_AVAILABLE : HCF_AVAILABLE;
    setting->lpszDefaultScheme = nullptr;
    return TRUE;
}

// Points the program's import of SystemParametersInfoA from `from` to `to`.
void Redirect(ULONG_PTR from, ULONG_PTR to) {
    auto* base = reinterpret_cast<unsigned char*>(GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         imports.VirtualAddress && library->Name; ++library) {
        for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk); slot->u1.Function; ++slot) {
            if (slot->u1.Function != from) continue;
            DWORD protection = 0;
            VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &protection);
            slot->u1.Function = to;
            VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, protection, &protection);
        }
    }
}

// The system colours of a high contrast scheme, white on black.
constexpr int SchemeCount = 6;
constexpr int SchemeElements[SchemeCount] = {COLOR_WINDOW,  COLOR_WINDOWTEXT, COLOR_BTNFACE,
                                             COLOR_BTNTEXT, COLOR_HIGHLIGHT,  COLOR_HIGHLIGHTTEXT};
constexpr COLORREF SchemeColours[SchemeCount] = {RGB(0, 0, 0),       RGB(255, 255, 255), RGB(0, 0, 0),
                                                 RGB(255, 255, 255), RGB(0, 255, 255),  RGB(0, 0, 0)};
COLORREF savedColours[SchemeCount] = {};

// On: the program asks the function above, and the scheme's colours are the
// system's (Wine keeps them for each process). Off: the system's answer and
// colours again, so that the library may be unloaded.
void AnswerHighContrast(bool on) {
    if (!systemParameters)
        systemParameters = reinterpret_cast<decltype(&SystemParametersInfoA)>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "SystemParametersInfoA")));
    const auto system = reinterpret_cast<ULONG_PTR>(systemParameters);
    const auto ours = reinterpret_cast<ULONG_PTR>(&ParametersWithHighContrast);
    if (on && !highContrast) {
        for (int i = 0; i < SchemeCount; ++i) savedColours[i] = GetSysColor(SchemeElements[i]);
        SetSysColors(SchemeCount, SchemeElements, SchemeColours);
        Redirect(system, ours);
    } else if (!on && highContrast) {
        Redirect(ours, system);
        SetSysColors(SchemeCount, SchemeElements, savedColours);
    }
    highContrast = on;
}
}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK HighContrastProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && call->message == RegisterWindowMessageA("PellixHighContrastProbe")) {
        // Asked before the program answers the change, and the system's
        // answer again after it (Wine's: off).
        const bool on = call->wParam != 0;
        AnswerHighContrast(on);
        SendMessageA(call->hwnd, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A CBT hook for every thread: refuses to create the calculator's main
// window (class "Pellix"), as a system out of window resources would.
extern "C" __declspec(dllexport) LRESULT CALLBACK RefuseMainWindowHook(int code, WPARAM wParam, LPARAM lParam) {
    char name[16] = "";
    if (code == HCBT_CREATEWND && GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name) &&
        lstrcmpA(name, "Pellix") == 0)
        return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
