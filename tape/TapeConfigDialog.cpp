/*
 * Runs the tape settings dialog: WM_INITDIALOG fills the controls from the caller's variables,
 * ticking the show box switches the line count field, and OK checks everything before writing
 * back. The references are written only in Accept, so Cancel or a refused count leaves the
 * caller's values as they were.
 */
#include "tape/TapeConfigDialog.h"

#include <cstdio>

#include "framework/Notice.h"
#include "resources/ids.h"

namespace {
constexpr UINT MinLines = 1;
// The most the field's two digits hold.
constexpr int LinesFieldLength = 2;
constexpr int FieldMaxLines = 99;
}  // namespace

// Clamps the limit to 1..99 so that it fits the two-digit field: 0 becomes 1, 40 stays, 150
// becomes 99.
TapeConfigDialog::TapeConfigDialog(bool& shownFlag, int& lines, int& style, bool& notes, int mostLines)
    : shown(shownFlag),
      visibleLines(lines),
      exitStyle(style),
      showNotes(notes),
      maxLines(static_cast<UINT>(mostLines < 1 ? 1 : mostLines > FieldMaxLines ? FieldMaxLines : mostLines)) {
    helpContext = IDH_TAPE_CONFIG_DLG;
}

LRESULT TapeConfigDialog::HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // Must come before Initialize, which reaches every control through the handle.
        handle = dialog;
        Initialize();
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
    case IDC_HIST_SHOW:
        EnableWindow(GetDlgItem(handle, IDC_HIST_LINES), IsDlgButtonChecked(handle, IDC_HIST_SHOW) == BST_CHECKED);
        return 1;
    case IDOK:
        Accept();
        return 1;
    case IDCANCEL:
        EndDialog(handle, IDCANCEL);
        return 1;
    default:
        return 0;
    }
}

void TapeConfigDialog::Initialize() {
    char label[32];
    std::snprintf(label, sizeof label, "# of &Lines (1-%u):", maxLines);
    SetDlgItemTextA(handle, IDC_HIST_LINES_LABEL, label);
    // The style is an offset from the first button's id, so the three ids must be consecutive, in
    // the order Accept maps back: 0 save, 1 ignore, 2 the remaining one.
    CheckDlgButton(handle, IDC_HIST_SAVE + exitStyle, BST_CHECKED);
    CheckDlgButton(handle, IDC_HIST_NOTES, showNotes ? BST_CHECKED : BST_UNCHECKED);
    SendDlgItemMessageA(handle, IDC_HIST_LINES, EM_LIMITTEXT, LinesFieldLength, 0);
    SetDlgItemInt(handle, IDC_HIST_LINES, static_cast<UINT>(visibleLines), FALSE);
    // With the box left unticked, the sent command runs the IDC_HIST_SHOW case, which disables the
    // count field.
    if (shown)
        CheckDlgButton(handle, IDC_HIST_SHOW, BST_CHECKED);
    else
        SendMessageA(handle, WM_COMMAND, IDC_HIST_SHOW, 0);
}

// The whole number typed is checked, so that a count beyond 16 bits cannot
// wrap into the allowed range.
void TapeConfigDialog::Accept() {
    BOOL isNumber = FALSE;
    const UINT lines = GetDlgItemInt(handle, IDC_HIST_LINES, &isNumber, FALSE);
    // An empty field clears isNumber. Refusal returns without EndDialog, so the dialog stays open
    // for a correction.
    if (!isNumber || lines < MinLines || lines > maxLines) {
        char text[64];
        std::snprintf(text, sizeof text, "Number lines must be between 1 and %u!", maxLines);
        CurrentNotice().Show(reinterpret_cast<WindowRef>(handle), text, nullptr, NoticeStyle::IconWarning);
        return;
    }
    visibleLines = static_cast<int>(lines);
    shown = IsDlgButtonChecked(handle, IDC_HIST_SHOW) == BST_CHECKED;
    showNotes = IsDlgButtonChecked(handle, IDC_HIST_NOTES) == BST_CHECKED;
    if (IsDlgButtonChecked(handle, IDC_HIST_IGNORE) == BST_CHECKED)
        exitStyle = 1;
    else if (IsDlgButtonChecked(handle, IDC_HIST_SAVE) == BST_CHECKED)
        exitStyle = 0;
    else
        exitStyle = 2;
    EndDialog(handle, IDOK);
}
