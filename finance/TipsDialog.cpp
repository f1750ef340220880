#include "finance/TipsDialog.h"

#include <cstdio>

#include "base/MenuChecks.h"
#include "base/Settings.h"
#include "finance/TipFile.h"
#include "framework/AppContext.h"
#include "framework/ShowHelp.h"
#include "resources/ids.h"

namespace {
// A tip holds at most 999 characters.
constexpr DWORD TipBufferSize = 1000;

std::string ModulePath() {
    char path[261] = {};
    GetModuleFileNameA(AppContext::instance, path, sizeof path);
    return path;
}
}  // namespace

TipsDialog::TipsDialog() : tipFile(TipFilePath(ModulePath())) { helpContext = IDH_TIPS_DLG; }

LRESULT TipsDialog::HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        handle = dialog;
        CheckDlgButton(handle, IDC_TIP_SHOW, BST_CHECKED);
        ShowTip(CurrentSettings().ReadInt("Current Tip", 0) + 1);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
    case IDC_TIP_NEXT: ShowTip(currentTip + 1); return 1;
    case IDC_TIP_PREV: ShowTip(currentTip - 1); return 1;
    case IDOK: Close(); return 1;
    case IDCANCEL: EndDialog(handle, IDCANCEL); return 1;
    case IDC_TIP_HELP: ShowHelp(handle, helpContext, HELP_CONTEXT); return 1;
    default: return 0;
    }
}

void TipsDialog::ShowTip(int n) {
    const char* section = AppContext::AppName.CStr();
    const int count = static_cast<int>(GetPrivateProfileIntA(section, "Number", 0, tipFile.c_str()));
    currentTip = WrapTipNumber(n, count);
    char key[12];
    std::snprintf(key, sizeof key, "%d", currentTip);
    char text[TipBufferSize] = {};
    GetPrivateProfileStringA(section, key, "Tip not found!", text, TipBufferSize, tipFile.c_str());
    SetDlgItemTextA(handle, IDC_TIP_TEXT, text);
    CurrentSettings().WriteString("Current Tip", key);
}

void TipsDialog::Close() {
    if (IsDlgButtonChecked(handle, IDC_TIP_SHOW) != BST_CHECKED) {
        CurrentSettings().WriteString("Tips", "0");
        CurrentMenuChecks().SetCheck(IDM_TIPS, false);
    }
    EndDialog(handle, IDCANCEL);
}
