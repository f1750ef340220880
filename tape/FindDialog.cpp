/*
 * Fills the edit control with the caller's text, all of it selected so that typing replaces it. OK
 * writes the bounded text back through the reference the caller gave, so that string must outlive
 * the dialog; Cancel leaves it as it was.
 */
#include "tape/FindDialog.h"

#include "resources/ids.h"
#include "tape/NoteText.h"
#include "tape/TapeNote.h"

FindDialog::FindDialog(std::string& searched) : text(searched) {}

LRESULT FindDialog::HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        handle = dialog;
        // EM_LIMITTEXT holds back typing and pasting only, not text set by program.
        SendDlgItemMessageW(handle, IDC_FIND_TEXT, EM_LIMITTEXT, TapeNoteLimit, 0);
        SetDlgItemTextW(handle, IDC_FIND_TEXT, WideNote(text).c_str());
        SendDlgItemMessageW(handle, IDC_FIND_TEXT, EM_SETSEL, 0, -1);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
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

// Nothing typed finds nothing: the dialog stays for the text.
void FindDialog::Accept() {
    const std::string typed = BoundedNote(ControlNote(GetDlgItem(handle, IDC_FIND_TEXT)));
    if (typed.empty()) {
        MessageBeep(MB_OK);
        return;
    }
    text = typed;
    EndDialog(handle, IDOK);
}
