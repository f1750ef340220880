/*
 * Edits a tape line's operator column in place. HandleMessage translates each typed character and
 * sorts it into operator key, Esc, backspace or refusal. An operator key goes into the control
 * first, because EndEdit reads the control's text back and has CommitOperatorText rewrite the
 * column from it.
 */
#include "entry/OperatorField.h"

#include <cstring>

#include "engine/SyntaxGlobals.h"
#include "entry/TranslateKey.h"
#include "framework/Notice.h"
#include "resources/ids.h"

namespace {
// The commit reads the two operator characters and one typed beside them.
constexpr int MaxTyped = 3;
}  // namespace

OperatorField::OperatorField(const char* text, std::uint16_t code, HWND notified)
    : EditField(EditField::OperatorKind), mainWindow(notified) {
    // An empty text has no second character to read.
    column.text[0] = text[0];
    column.text[1] = text[0] ? text[1] : '\0';
    column.text[2] = '\0';
    column.code = code;
}

OperatorField::~OperatorField() {
    // A notify of 0 keeps the destructor from reporting to the main window; after a finished edit
    // the call only returns the flag.
    EndEdit(false, 0, 0);
    Destroy();
}

HWND OperatorField::Create(HWND parentWindow, const RECT& rectangle, DWORD alignment) {
    if (!EditField::Create(parentWindow, rectangle, alignment)) return nullptr;
    SendMessageA(handle, EM_LIMITTEXT, MaxTyped, 0);
    return handle;
}

void OperatorField::Refresh() {
    if (handle) SetWindowTextA(handle, column.text);
}

// Nothing may touch the object after EndEdit with a notification: the main
// window's answer ends the tape's edit, which destroys this editor.
LRESULT OperatorField::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CHAR) return EditField::HandleMessage(message, wParam, lParam);
    char key = static_cast<char>(wParam);
    // Under RPN, Enter is itself the operator key 'E' and skips the translation.
    key = (key == '\r' && SyntaxId == SyntaxIds::Rpn) ? 'E' : TranslateKey(key);
    if (key == 27) {
        EndEdit(false, 27, lParam);
    } else if (IsOperatorKey(key)) {
        PassOn(WM_CHAR, static_cast<unsigned char>(key), lParam);
        EndEdit(true, key, lParam);
    } else if (key == '\b') {
        PassOn(WM_CHAR, wParam, lParam);
    } else {
        CurrentNotice().Beep();
    }
    return 0;
}

bool OperatorField::EndEdit(bool accept, int notify, LPARAM) {
    if (!editing) return changed;
    if (accept) {
        char typed[MaxTyped + 1] = {};
        GetWindowTextA(handle, typed, sizeof typed);
        if (CommitOperatorText(typed, column, SyntaxId)) changed = true;
    }
    EditField::EndEdit(true, 0, 0);
    // Copied first because SendMessageA returns only after the main window has handled the
    // message, when the object may be gone.
    const bool result = changed;
    if (notify) SendMessageA(mainWindow, WM_COMMAND, IDM_LINE_EDIT_DONE, result ? 1 : 0);
    return result;
}
