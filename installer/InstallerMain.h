#pragma once
// The installer's main dialog, "MAIN_DLG". For now it opens, runs the guided
// demonstration from its Demo button, and ends the program when it is closed
// with Exit or from its system menu.
#include "framework/Subwindow.h"
#include "framework/SimpleString.h"

class InstallerMain final : public Subwindow {
public:
    InstallerMain();

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Starts the calculator with the demonstration's settings, walks the user
    // through it and puts the user's settings back.
    virtual void RunDemo();
    // Creates the main dialog with no owner; 0 when it could not be created.
    HWND Create();

    SimpleString programFile;   // base name of the calculator's files
    SimpleString programName;   // its settings section and window class
    SimpleString programTitle;  // its main window's title
};
