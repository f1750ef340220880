#pragma once
// Looks into another running program where the platform offers no way from
// outside: the check marks and graying of its menus (menu handles are valid
// only inside the program that made them), the moment its thread has
// handled every message posted to it (or every input given to it) so far,
// and the moment what it has to paint is on the screen. A hook library
// (program_probe.dll, built beside the programs) is loaded into the program's
// thread and answers there; see tests/gui/probe/ProbeHooks.cpp.
#include "tests/gui/Harness.h"

#include <string>
#include <vector>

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
          postedHook_(WH_GETMESSAGE, "PostedProbeHook", GetWindowThreadProcessId(window, nullptr)),
          paintHook_(WH_CALLWNDPROC, "PaintProbeHook", GetWindowThreadProcessId(window, nullptr)) {}
    ProgramProbe(const ProgramProbe&) = delete;
    ProgramProbe& operator=(const ProgramProbe&) = delete;

    bool Ready() const { return menuHook_.Ready() && postedHook_.Ready() && paintHook_.Ready(); }

    // GetMenuState of a command in the window's menu (or its system menu);
    // 0xFFFFFFFF when there is no such item or no answer came.
    UINT State(UINT command, bool systemMenu = false) const { return AskMenu(command, systemMenu ? 1 : 0); }
    // The same for the item at `item` in the menu bar's popup at `popup`.
    UINT StateAt(UINT popup, UINT item) const { return AskMenu(MAKEWPARAM(item, popup), 2); }

    // The text of a command's item in the window's menu; "" when there is no
    // such item or no answer came.
    std::string Text(UINT command) const {
        RemovePropA(window_, "PellixMenuTextProbe");
        DWORD_PTR result = 0;
        SendMessageTimeoutA(window_, RegisterWindowMessageA("PellixMenuProbe"), command, 3, SMTO_NORMAL, Patience,
                            &result);
        const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropA(window_, "PellixMenuTextProbe")));
        if (!atom) return std::string();
        char text[256] = "";
        GlobalGetAtomNameA(atom, text, sizeof text);
        GlobalDeleteAtom(atom);
        return text;
    }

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
    // to the window so far (a modal loop they opened counts as taking them,
    // and a window destroyed meanwhile has taken all it will); false on
    // time-out.
    bool WaitForPosted(DWORD timeoutMs = Patience) const {
        const UINT_PTR mark = PostMark();
        return WaitUntil([&] { return MarkTaken(mark); }, timeoutMs);
    }
    // The same in two steps, for a caller that has more to do while it
    // waits: posts a mark behind what was posted so far, and tells whether
    // the program has taken it.
    UINT_PTR PostMark() const {
        const UINT_PTR mark = ++lastMark;
        PostMessageA(window_, RegisterWindowMessageA("PellixPostedProbe"), mark, 0);
        return mark;
    }
    bool MarkTaken(UINT_PTR mark) const {
        return !IsWindow(window_) || reinterpret_cast<UINT_PTR>(GetPropA(window_, "PellixPostedProbe")) == mark;
    }

    // Gives `inputs` as real keyboard and mouse input to whichever window
    // they reach, and waits until the program has taken all of it from its
    // queue. Input is taken only after everything posted, so a posted mark
    // cannot show that; a key-up of a key no program uses, given last in the
    // same stream, does. False on time-out.
    bool SendInputAndWait(std::vector<INPUT> inputs, DWORD timeoutMs = Patience) const {
        INPUT marker{};
        marker.type = INPUT_KEYBOARD;
        marker.ki.wVk = InputMarkerKey;
        marker.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(marker);
        const HANDLE before = GetPropA(window_, "PellixInputProbe");
        if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size()) return false;
        return WaitUntil([&] { return GetPropA(window_, "PellixInputProbe") != before; }, timeoutMs);
    }

    // Waits until every window of the program's thread has painted what it
    // had to paint and that drawing has been handed to the screen; false on
    // time-out. What is posted is not waited for (WaitForPosted first).
    bool WaitForPainted(DWORD timeoutMs = Patience) const {
        DWORD_PTR result = 0;
        return SendMessageTimeoutA(window_, RegisterWindowMessageA("PellixPaintProbe"), 0, 0, SMTO_NORMAL, timeoutMs,
                                   &result) != 0;
    }

private:
    UINT AskMenu(WPARAM item, LPARAM which) const {
        RemovePropA(window_, "PellixMenuProbe");
        DWORD_PTR result = 0;
        SendMessageTimeoutA(window_, RegisterWindowMessageA("PellixMenuProbe"), item, which, SMTO_NORMAL, Patience,
                            &result);
        const auto answer = reinterpret_cast<UINT_PTR>(GetPropA(window_, "PellixMenuProbe"));
        return answer ? static_cast<UINT>(answer - 1) : 0xFFFFFFFF;
    }

    // The unassigned virtual key whose key-up the probe library counts.
    static constexpr WORD InputMarkerKey = 0x97;

    HWND window_;
    ProbeHook menuHook_;
    ProbeHook postedHook_;
    ProbeHook paintHook_;
    // Counted for all probes: a window keeps the mark of an earlier probe.
    static inline UINT_PTR lastMark = 0;
};

// Clicks a dialog's button as PressButton does and waits until the dialog
// has handled the click (or a modal loop the click opened waits). A message
// sent right after a posted one would be handled before it.
inline void PressButtonAndWait(HWND dialog, int controlId) {
    ProgramProbe probe(dialog);
    PressButton(dialog, controlId);
    probe.WaitForPosted();
    Sync(dialog);
}

}  // namespace harness
