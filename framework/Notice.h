#pragma once
// What the portable core needs from the user interface to report something:
// a beep for a refused key and a message box with text, caption, icon and
// buttons. The shell answers with the real MessageBeep and MessageBox; unit
// tests answer with a recording fake. Flag and answer values are the Win32
// ones, so the shell passes them through untouched and tests can compare the
// exact style a box was shown with.
#include <cstdint>

// An opaque window reference the core can hold and hand back (an HWND in the
// shell). 0 means "no window".
using WindowRef = std::uintptr_t;

namespace NoticeStyle {
constexpr unsigned Ok = 0x0000;
constexpr unsigned OkCancel = 0x0001;
constexpr unsigned YesNoCancel = 0x0003;
constexpr unsigned YesNo = 0x0004;
constexpr unsigned IconStop = 0x0010;
constexpr unsigned IconQuestion = 0x0020;
constexpr unsigned IconWarning = 0x0030;
constexpr unsigned IconInformation = 0x0040;
constexpr unsigned DefaultButton2 = 0x0100;
}  // namespace NoticeStyle

namespace NoticeAnswer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace NoticeAnswer

class Notice {
public:
    // MessageBox: caption null means the system's default caption.
    virtual int Show(WindowRef owner, const char* text, const char* caption, unsigned style) = 0;
    // MessageBeep for a refused key.
    virtual void Beep() = 0;

protected:
    ~Notice() = default;
};

// The one Notice the program reports through; installed by each program's
// entry point (or a test fixture) before anything can report.
Notice& CurrentNotice();
void SetCurrentNotice(Notice* notice);
