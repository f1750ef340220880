// A hook procedure that the end-to-end driver installs on a program's thread
// to read the program's menus: Windows loads this library into the program
// and runs the hook there, where the menu handles are valid. The driver sends
// the registered message "PellixMenuProbe" to the program's window; the hook
// stores the item's GetMenuState result (plus one, so that 0 means "no
// answer") in the window's property "PellixMenuProbe".
//   lParam 0: wParam is a command of the window's menu.
//   lParam 1: wParam is a command of the window's system menu.
//   lParam 2: wParam is (popup position << 16 | item position) in the menu bar.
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
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
