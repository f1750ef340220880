#pragma once
// The install dialog, "INSTALL_DLG", in its general part: the From and To
// directories and the autostart box, and the install itself at OK (checks,
// the choice of build, copying, WIN.INI, the Program Manager group). The
// program-specific class derived from it adds the initial syntax.
#include "framework/Dialog.h"
#include "framework/SimpleString.h"
#include "framework/WorkingFile.h"
#include "installer/InstallerShell.h"

class InstallDialog : public Dialog {
public:
    InstallDialog(const char* programName, const char* programFile, int useLoadLine);

    // WM_INITDIALOG: InitControls. OK: PerformInstall, ending the dialog
    // with 1 when it worked and otherwise saying so, with the dialog left
    // open. Cancel: the settings file moved at start goes back, and the
    // dialog ends with 0. Help: "HELP_DLG".
    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
    // F1, as the Help button: the installation's help dialog.
    void ShowDialogHelp() override;
    // Fills the fields: From with the installer's own directory; To and the
    // autostart box from an earlier installation, whose settings file is
    // moved to the Windows directory, where the program keeps it.
    virtual void InitControls(HWND dialog);
    // Installs from the fields; 1 when done. Every failure is said where it
    // happens; steps already done stay done.
    virtual int PerformInstall();

protected:
    ~InstallDialog() = default;

private:
    bool ReadDirectories();
    void ReadField(int controlId, char (&field)[PathBufferSize]);
    bool ChooseBuild();
    bool ConfigureWindows();
    void SetAutostart();

public:
    // The earlier installation's settings file, and where it was moved to
    // (no path when nothing was moved).
    FileSpec previousSettings;
    FileSpec movedSettings;
    int useLoadLine;
    SimpleString programFile;
    SimpleString programName;
    // The To and From directories as read at OK, in UTF-8.
    char destination[PathBufferSize] = "";
    char source[PathBufferSize] = "";
    // 1 while the 32-bit build is chosen (or not yet asked for), 0 for the 16-bit one.
    int use32 = 1;
};
