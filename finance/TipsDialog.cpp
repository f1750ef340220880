/*
 * Shows numbered tips read from a profile-style file whose path is fixed when the dialog object is
 * built. Opening the dialog and the Next and Prev buttons all go through ShowTip, which wraps the
 * number, remembers it in currentTip and stores it in the settings. Only OK looks at the check
 * box.
 */
#include "finance/TipsDialog.h"

#include <cstdio>
#include <cstdlib>

#include "base/MenuChecks.h"
#include "base/Settings.h"
#include "finance/TipFile.h"
#include "framework/AppContext.h"
#include "framework/ShowHelp.h"
#include "framework/UnicodeProfile.h"
#include "framework/WideText.h"
#include "resources/ids.h"

namespace {
// A tip holds at most 999 characters.
constexpr DWORD TipBufferSize = 1000;

// In UTF-16, so that a folder outside the code page holds the tip file.
std::string ModulePath() {
    wchar_t path[261] = {};
    GetModuleFileNameW(AppContext::instance, path, 261);
    // Older Windows versions leave a truncated path without a terminator, so the last element is
    // set to zero.
    path[260] = L'\0';
    return FromWide(path);
}
}  // namespace

TipsDialog::TipsDialog() : tipFile(TipFilePath(ModulePath())) { helpContext = IDH_TIPS_DLG; }

LRESULT TipsDialog::HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // The handle must be set before ShowTip, which writes the text through it.
        handle = dialog;
        CheckDlgButton(handle, IDC_TIP_SHOW, BST_CHECKED);
        // With nothing stored this asks for tip 1; after the last tip, ShowTip wraps the number
        // back to 1.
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
    // The count is read afresh for each tip; a "Number" that is not numeric counts as 0, which
    // leads to tip 1.
    const int count = std::atoi(UnicodeProfile::Read(section, "Number", "0", tipFile.c_str(), 32).c_str());
    currentTip = WrapTipNumber(n, count);
    // Room for the longest 32-bit int: a sign, ten digits and the terminator.
    char key[12];
    std::snprintf(key, sizeof key, "%d", currentTip);
    const std::string text = UnicodeProfile::Read(section, key, "Tip not found!", tipFile.c_str(), TipBufferSize);
    SetDlgItemTextW(handle, IDC_TIP_TEXT, WideProgramText(text.c_str(), text.size()).c_str());
    CurrentSettings().WriteString("Current Tip", key);
}

void TipsDialog::Close() {
    // Only clearing the box is recorded; leaving it checked writes nothing. The menu check is
    // cleared together with the setting so that both agree.
    if (IsDlgButtonChecked(handle, IDC_TIP_SHOW) != BST_CHECKED) {
        CurrentSettings().WriteString("Tips", "0");
        CurrentMenuChecks().SetCheck(IDM_TIPS, false);
    }
    // OK ends with the same result as Cancel, so the dialog's result does not tell them apart.
    EndDialog(handle, IDCANCEL);
}
