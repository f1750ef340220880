#include "installer/InstallerMain.h"

LRESULT InstallerMain::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return 1;
    case WM_COMMAND:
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
