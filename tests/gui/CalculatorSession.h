#pragma once
// The calculator as the window tests of its parts see it: started with a
// fresh settings file (no tip of the day unless asked), its main window, its
// panels (child dialogs found by a control they hold), the entry line's edit
// control, the tape's list box, where the keyboard focus is, and pixels of
// the screen.
#include "tests/gui/Harness.h"

#include <map>
#include <string>
#include <vector>

namespace calculator {

// Dialog units of the system font in pixels, as a template without a FONT
// statement is laid out.
int DialogX(int units);
int DialogY(int units);

// A control's rectangle in its parent's client coordinates.
RECT RectInParent(HWND control);

class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    // Writes `settings` (plus "Tips" = "0" unless given) as the settings file
    // pellix.ini and starts pellix.exe; false when its window did not appear.
    bool Start(std::map<std::string, std::string> settings = {});
    // Closes the window, answering No to any question (an unsaved tape is
    // not saved); kills the program if it does not end.
    void Close();

    HWND Main() const { return main_; }
    DWORD ProcessId() const { return program_.Id(); }

    // The panel dialog holding a control with `controlId`, or 0.
    HWND Panel(int controlId) const;
    // The entry line's edit control and its frame, or 0.
    HWND Entry() const;
    HWND EntryFrame() const;
    std::string EntryText() const { return harness::WindowText(Entry()); }
    // The tape's list box (control 160), or 0.
    HWND TapeList() const;
    // Items in the tape's list box.
    int TapeCount() const;

    // The window with the keyboard focus in the calculator's thread.
    HWND Focus() const;
    // Clicks a button of a panel as a user does (press and release on it).
    void Click(HWND button) const;
    // Types `text` into a control of the program (WM_CHAR each, waiting).
    void Type(HWND window, const std::string& text) const { harness::SendChars(window, text); }
    // Puts the focus into an edit control as a click does.
    void ClickInto(HWND control, int x = 2, int y = 2) const;
    // Sets an edit control's selection (EM_SETSEL).
    void Select(HWND edit, int start, int end) const;

    // Real mouse and keyboard input, as a user gives it: the calculator's
    // window is brought to the front first. `at` is in `window`'s client
    // coordinates.
    // Both return once the program has handled the input.
    void MouseClick(HWND window, POINT at, bool right = false, int clicks = 1) const;
    void PressKey(WORD virtualKey, bool alt = false) const;
    // The key with Shift held (Shift+Tab).
    void PressShifted(WORD virtualKey) const;

    // Waits until the program has handled what was posted to it and its
    // windows' drawing of it is on the screen.
    void WaitForPainted() const;

private:
    harness::Program program_;
    HWND main_ = nullptr;
};

// Pixels of the screen inside `window`'s client area (rows top to bottom,
// each pixel 0x00RRGGBB).
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<DWORD> rgb;
    unsigned At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
    // How many pixels of the row band [top, bottom) have this colour.
    int Count(unsigned colour, int top, int bottom) const;
};
Pixels CapturePixels(HWND window);

}  // namespace calculator
