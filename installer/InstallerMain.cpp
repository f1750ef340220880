#include "installer/InstallerMain.h"

#include "resources/install_ids.h"

InstallerMain::InstallerMain() {
    programFile.LoadResource(IDS_PROGRAM_FILE);
    programName.LoadResource(IDS_PROGRAM_NAME);
    programTitle.LoadResource(IDS_PROGRAM_TITLE);
}

LRESULT InstallerMain::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_MAIN_DEMO) {
            RunDemo();
            return 1;
        }
        if (LOWORD(wParam) != IDCANCEL) return 0;
        Destroy();
        return 1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 1;
    default:
        return 0;
    }
}

HWND InstallerMain::Create() { return Subwindow::Create(nullptr, "MAIN_DLG"); }
