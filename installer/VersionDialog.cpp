/*
 * Lets the user pick the build to install through an int that the caller owns. The constructor may
 * lower that flag, the buttons are set from it, and OK writes the choice back.
 */
#include "installer/VersionDialog.h"

#include "installer/InstallerShell.h"
#include "resources/install_ids.h"

namespace {
bool Runs32BitPrograms() {
    const WORD version = LOWORD(GetVersion());
    const BYTE major = LOBYTE(version);
    const BYTE minor = HIBYTE(version);
    // Windows NT 3.51 gives major 3 and minor 51, fails both tests and is left to the directory
    // test.
    if (major >= 4 || minor >= 95) return true;
    return DirectoryExists(WindowsDirectory() + "\\system32");
}
}  // namespace

VersionDialog::VersionDialog(int* use32, bool has16Bit) : use32(use32), has16Bit(has16Bit) {
    // The flag is only ever lowered here: a caller's 0 stays 0 and disables the 32-bit button.
    if (*use32) *use32 = Runs32BitPrograms() ? 1 : 0;
}

LRESULT VersionDialog::HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        handle = dialog;
        EnableWindow(GetDlgItem(handle, IDC_WINVER_32), *use32);
        EnableWindow(GetDlgItem(handle, IDC_WINVER_16), has16Bit);
        CheckRadioButton(handle, IDC_WINVER_16, IDC_WINVER_32, *use32 ? IDC_WINVER_32 : IDC_WINVER_16);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
    case IDOK:
        *use32 = IsDlgButtonChecked(handle, IDC_WINVER_32) == BST_CHECKED ? 1 : 0;
        EndDialog(handle, 1);
        return 1;
    case IDCANCEL:
        // Cancel leaves *use32 as the constructor left it.
        EndDialog(handle, 0);
        return 1;
    case IDC_WINVER_HELP: {
        ShowDialogHelp();
        return 1;
    }
    default:
        return 0;
    }
}

void VersionDialog::ShowDialogHelp() {
    Dialog help;
    help.Run("WINVER_HELP_DLG", handle);
}
