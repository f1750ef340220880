#pragma once
// What the tape needs from the main window it lives in. The shell's main
// window answers; unit tests use a recording fake.
#include "framework/Notice.h"

class TapeHost {
public:
    // Asks for a recalculation of the tape (WM_COMMAND 2004 with lParam 1, sent,
    // not posted): when this returns, the engine's Recalculate has run.
    virtual void RequestRecalculation() = 0;
    // Gives the keyboard focus to the main window.
    virtual void FocusMainWindow() = 0;
    // The program's selection flag: set, the commands that need selected lines
    // are enabled; clear, they are grayed.
    virtual void SetSelectionFlag(bool anySelected) = 0;
    // The main window: owner of the tape's message boxes.
    virtual WindowRef MainWindow() const = 0;

protected:
    ~TapeHost() = default;
};
