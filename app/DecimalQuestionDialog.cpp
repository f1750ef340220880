/*
 * Asks which character is the decimal one by showing the same text read both ways. Ask stores the
 * texts and the offered choice before Run, because Initialize reads them while the dialog is
 * starting. HandleMessage then ends the dialog with a button's id, which Ask turns into the
 * answer.
 */
#include "app/DecimalQuestionDialog.h"

#include "framework/WideText.h"
#include "resources/ids.h"

namespace {
// The preview's number text with the line breaks an edit control shows.
std::wstring ShownLines(const std::string& lines) {
    std::wstring shown;
    for (wchar_t c : WideText::FromNumberText(lines.data(), lines.size())) {
        // An edit control breaks lines at CR LF, so "1\n2" is shown from "1\r\n2".
        if (c == L'\n') shown += L'\r';
        shown += c;
    }
    return shown;
}
}  // namespace

char DecimalQuestionDialog::Ask(WindowRef owner, const std::string& point, const std::string& comma, char offered) {
    withPoint = point;
    withComma = comma;
    // Anything but a comma counts as a point, so one of the two buttons is always the default.
    preferred = offered == ',' ? ',' : '.';
    switch (Run("DECIMAL_DLG", reinterpret_cast<HWND>(owner))) {
    case IDC_DECIMAL_POINT:
        return '.';
    case IDC_DECIMAL_COMMA:
        return ',';
    // Covers IDCANCEL as well as any other result of Run.
    default:
        return 0;
    }
}

LRESULT DecimalQuestionDialog::HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        handle = dialog;
        Initialize();
        // Focus went to the offered choice.
        return 0;
    }
    if (message != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
    case IDC_DECIMAL_POINT:
    case IDC_DECIMAL_COMMA:
    case IDCANCEL:
        EndDialog(handle, LOWORD(wParam));
        return 1;
    case IDOK:
        // Enter takes the default button: the offered choice.
        EndDialog(handle, preferred == ',' ? IDC_DECIMAL_COMMA : IDC_DECIMAL_POINT);
        return 1;
    default:
        return 0;
    }
}

void DecimalQuestionDialog::Initialize() {
    SetDlgItemTextW(handle, IDC_DECIMAL_POINT_TEXT, ShownLines(withPoint).c_str());
    SetDlgItemTextW(handle, IDC_DECIMAL_COMMA_TEXT, ShownLines(withComma).c_str());
    const int offered = preferred == ',' ? IDC_DECIMAL_COMMA : IDC_DECIMAL_POINT;
    const int other = preferred == ',' ? IDC_DECIMAL_POINT : IDC_DECIMAL_COMMA;
    SendMessageA(handle, DM_SETDEFID, static_cast<WPARAM>(offered), 0);
    // DM_SETDEFID changes only which button Enter takes; the two style messages move the default
    // border to match, and TRUE redraws the buttons.
    SendDlgItemMessageA(handle, other, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendDlgItemMessageA(handle, offered, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    SetFocus(GetDlgItem(handle, offered));
}
