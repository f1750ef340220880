#pragma once
// Reads the check marks and graying of another program's menus. Menu handles
// are valid only inside the program that made them, so a hook library
// (menu_probe.dll, built beside the programs) is loaded into the program's
// thread and answers there; see tests/gui/menu_probe/MenuProbeHook.cpp.
#include "tests/gui/Harness.h"

namespace harness {

class MenuProbe {
public:
    // Hooks the thread of `window` (a top-level window of the program).
    explicit MenuProbe(HWND window) : window_(window) {
        library_ = LoadLibraryA(ProgramPath("menu_probe.dll").c_str());
        auto hook = library_ ? reinterpret_cast<HOOKPROC>(GetProcAddress(library_, "MenuProbeHook")) : nullptr;
        if (hook) hook_ = SetWindowsHookExA(WH_CALLWNDPROC, hook, library_, GetWindowThreadProcessId(window, nullptr));
    }
    MenuProbe(const MenuProbe&) = delete;
    MenuProbe& operator=(const MenuProbe&) = delete;
    ~MenuProbe() {
        if (hook_) UnhookWindowsHookEx(hook_);
        if (library_) FreeLibrary(library_);
    }

    bool Ready() const { return hook_ != nullptr; }

    // GetMenuState of a command in the window's menu (or its system menu);
    // 0xFFFFFFFF when there is no such item or no answer came.
    UINT State(UINT command, bool systemMenu = false) const { return Ask(command, systemMenu ? 1 : 0); }
    // The same for the item at `item` in the menu bar's popup at `popup`.
    UINT StateAt(UINT popup, UINT item) const { return Ask(MAKEWPARAM(item, popup), 2); }

    bool Exists(UINT command, bool systemMenu = false) const { return State(command, systemMenu) != 0xFFFFFFFF; }
    bool Checked(UINT command, bool systemMenu = false) const {
        const UINT state = State(command, systemMenu);
        return state != 0xFFFFFFFF && (state & MF_CHECKED);
    }
    bool Grayed(UINT command) const {
        const UINT state = State(command);
        return state != 0xFFFFFFFF && (state & MF_GRAYED);
    }

private:
    UINT Ask(WPARAM item, LPARAM which) const {
        RemovePropA(window_, "PellixMenuProbe");
        DWORD_PTR result = 0;
        SendMessageTimeoutA(window_, RegisterWindowMessageA("PellixMenuProbe"), item, which, SMTO_NORMAL, 5000,
                            &result);
        const auto answer = reinterpret_cast<UINT_PTR>(GetPropA(window_, "PellixMenuProbe"));
        return answer ? static_cast<UINT>(answer - 1) : 0xFFFFFFFF;
    }

    HWND window_;
    HMODULE library_ = nullptr;
    HHOOK hook_ = nullptr;
};

}  // namespace harness
