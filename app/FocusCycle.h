#pragma once
// The keyboard's way through the main window: Tab and Shift+Tab move the
// focus through the tape (while it shows lines), the entry line and the
// buttons of every shown panel, in the order they are seen (top to bottom,
// then left to right), round and round. Tab in the main window itself still
// selects the tape's top line and gives it the focus, as typing Tab always
// did; a tape line being edited in place takes Tab as before. With the focus
// on a button, Space presses it, and every other typed character goes to the
// main window, so that digits, operators, Enter and Esc calculate wherever
// the focus is.
#include "framework/Win32.h"

class FocusCycle {
public:
    explicit FocusCycle(HWND mainWindow) : main(mainWindow) {}
    // Looks at a message before the accelerators: true when it was a Tab that
    // moved the focus (the message is then done); a character typed on a
    // panel button is readdressed to the main window.
    bool PreTranslate(MSG& message);

private:
    void Move(bool backwards);
    bool IsPanelButton(HWND window) const;

    HWND main;
    bool cuesShown = false;
};
