#pragma once
// The installer's main dialog, "MAIN_DLG", in its general part: Install,
// Demo, Un-Install and Exit, with Demo and Un-Install enabled by whether the
// program is installed. The program-specific class derived from it supplies
// the install dialog it runs and the demonstration.
#include "framework/SimpleString.h"
#include "framework/Subwindow.h"

class InstallerMain : public Subwindow {
public:
    // Loads the program's file and section names. Installed (WIN.INI's
    // program section has a "Path"): Demo and Un-Install enabled. Otherwise
    // Un-Install stays disabled and Demo is enabled only when the installer
    // runs from a drive that is not removable, from where the demonstration
    // starts the program.
    InstallerMain();

    // WM_INITDIALOG sets the buttons; the four buttons run their operation;
    // WM_DESTROY ends the program. Returns 1 for what it handled, else 0.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The guided demonstration of the installed program.
    virtual void RunDemo() = 0;
    // Runs the install dialog; non-zero when the program was installed.
    virtual int Install() = 0;
    // Removes an installation after asking; 1 when the program was removed.
    virtual int Uninstall();
    // Creates the dialog from "MAIN_DLG" with no owner; 0 when it could not.
    virtual HWND Create();

protected:
    ~InstallerMain() = default;

private:
    void UpdateButtons();
    void RemoveProgramGroup();

public:
    int demoEnabled = 0;
    int uninstallEnabled = 0;
    SimpleString programFile;
    SimpleString programName;
    // 1: autostart goes on WIN.INI's load= line; 0 would use run=.
    int useLoadLine = 1;
};
