#pragma once
// Looks into another running program where the platform offers no way from
// outside: the check marks and graying of its menus (menu handles are valid
// only inside the program that made them), and the moment its thread has
// handled every message posted to it so far. A hook library
// (program_probe.dll, built beside the programs) is loaded into the program's
// thread and answers there; see tests/gui/probe/ProbeHooks.cpp.
#include "tests/gui/Harness.h"

namespace harness {

// One hook procedure of the probe library, installed for as long as the
// object lives: on one thread, or on every thread when `thread` is 0.
class ProbeHook {
public:
    ProbeHook(int kind, const char* procedure, DWORD thread)
        : library_(LoadLibraryA(ProgramPath("program_probe.dll").c_str())) {
        auto hook = library_ ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library_, procedure)))
                             : nullptr;
        if (hook) hook_ = SetWindowsHookExA(kind, hook, library_, thread);
    }
    ProbeHook(const ProbeHook&) = delete;
    ProbeHook& operator=(const ProbeHook&) = delete;
    ~ProbeHook() {
        if (hook_) UnhookWindowsHookEx(hook_);
        if (library_) FreeLibrary(library_);
    }

    bool Ready() const { return hook_ != nullptr; }

private:
    HMODULE library_;
    HHOOK hook_ = nullptr;
};

class ProgramProbe {
public:
    // Hooks the thread of `window` (a top-level window of the program).
    explicit ProgramProbe(HWND window)
        : window_(window),
          menuHook_(WH_CALLWNDPROC, "MenuProbeHook", GetWindowThreadProcessId(window, nullptr)),
          postedHook_(WH_GETMESSAGE, "PostedProbeHook", GetWindowThreadProcessId(window, nullptr)) {}
    ProgramProbe(const ProgramProbe&) = delete;
    ProgramProbe& operator=(const ProgramProbe&) = delete;

    bool Ready() const { return menuHook_.Ready() && postedHook_.Ready(); }

    // GetMenuState of a command in the window's menu (or its system menu);
    // 0xFFFFFFFF when there is no such item or no answer came.
    UINT State(UINT command, bool systemMenu = false) const { return AskMenu(command, systemMenu ? 1 : 0); }
    // The same for the item at `item` in the menu bar's popup at `popup`.
    UINT StateAt(UINT popup, UINT item) const { return AskMenu(MAKEWPARAM(item, popup), 2); }

    bool Exists(UINT command, bool systemMenu = false) const { return State(command, systemMenu) != 0xFFFFFFFF; }
    bool Checked(UINT command, bool systemMenu = false) const {
        const UINT state = State(command, systemMenu);
        return state != 0xFFFFFFFF && (state & MF_CHECKED);
    }
    bool Grayed(UINT command) const {
        const UINT state = State(command);
        return state != 0xFFFFFFFF && (state & MF_GRAYED);
    }

    // Waits until the program has taken from its queue every message posted
    // to the window so far (a modal loop they opened counts as taking them);
    // false on time-out.
    bool WaitForPosted(DWORD timeoutMs = 5000) {
        const UINT_PTR mark = ++posted_;
        PostMessageA(window_, RegisterWindowMessageA("PellixPostedProbe"), mark, 0);
        const DWORD start = GetTickCount();
        do {
            if (reinterpret_cast<UINT_PTR>(GetPropA(window_, "PellixPostedProbe")) == mark) return true;
            Sleep(10);
        } while (GetTickCount() - start < timeoutMs);
        return false;
    }

private:
    UINT AskMenu(WPARAM item, LPARAM which) const {
        RemovePropA(window_, "PellixMenuProbe");
        DWORD_PTR result = 0;
        SendMessageTimeoutA(window_, RegisterWindowMessageA("PellixMenuProbe"), item, which, SMTO_NORMAL, 5000,
                            &result);
        const auto answer = reinterpret_cast<UINT_PTR>(GetPropA(window_, "PellixMenuProbe"));
        return answer ? static_cast<UINT>(answer - 1) : 0xFFFFFFFF;
    }

    HWND window_;
    ProbeHook menuHook_;
    ProbeHook postedHook_;
    UINT_PTR posted_ = 0;
};

}  // namespace harness
