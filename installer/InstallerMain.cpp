/*
 * Keeps the main dialog's Demo and Un-Install buttons in step with whether the program is
 * installed. The constructor settles the two flags before a window exists, WM_INITDIALOG applies
 * them through UpdateButtons, and a successful Install or Uninstall changes and applies them
 * again. Closing goes from Destroy to WM_DESTROY, whose quit message ends the loop in WinMain.
 */
#include "installer/InstallerMain.h"

#include "framework/AppContext.h"
#include "framework/ShowHelp.h"
#include "installer/InstallerShell.h"
#include "installer/InstallPaths.h"
#include "resources/install_ids.h"

namespace {
// Checks whether the program is installed; the key is read as the program's
// own start-up reads it.
constexpr int InstalledPathSize = 150;

bool RunsFromRemovableDrive() {
    const std::string path = InstallerPath();
    // A path without a drive root, such as a network path that begins with two backslashes, counts
    // as not removable.
    if (path.size() < 3 || path[1] != ':' || path[2] != '\\') return false;
    // GetDriveType takes the root with its backslash: A:\INSTALL.EXE is cut to its first three
    // characters, A:\.
    return GetDriveTypeA(path.substr(0, 3).c_str()) == DRIVE_REMOVABLE;
}
}  // namespace

InstallerMain::InstallerMain() {
    programFile.LoadResource(IDS_PROGRAM_FILE);
    // The calculator's help lies beside the installer, on the disk and installed.
    AppContext::HelpName = programFile;
    programName.LoadResource(IDS_PROGRAM_NAME);
    // programName must be loaded by now, since it names the win.ini section that is read.
    if (!InstalledPath(programName.CStr(), InstalledPathSize).empty()) {
        demoEnabled = uninstallEnabled = 1;
    } else {
        demoEnabled = RunsFromRemovableDrive() ? 0 : 1;
    }
}

LRESULT InstallerMain::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        UpdateButtons();
        return 1;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_MAIN_INSTALL:
            if (Install()) {
                demoEnabled = uninstallEnabled = 1;
                UpdateButtons();
            }
            return 1;
        case IDC_MAIN_UNINSTALL:
            if (Uninstall()) {
                demoEnabled = uninstallEnabled = 0;
                UpdateButtons();
            }
            return 1;
        case IDC_MAIN_DEMO:
            RunDemo();
            return 1;
        case IDCANCEL:
            Destroy();
            return 1;
        default:
            return 0;
        }
    case WM_HELP:
        ShowHelp(handle, IDH_INSTALLING, HELP_CONTEXT);
        return 1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 1;
    default:
        return 0;
    }
}

HWND InstallerMain::Create() { return Subwindow::Create(nullptr, "MAIN_DLG"); }

void InstallerMain::UpdateButtons() {
    EnableWindow(GetDlgItem(handle, IDC_MAIN_UNINSTALL), uninstallEnabled);
    EnableWindow(GetDlgItem(handle, IDC_MAIN_DEMO), demoEnabled);
}
