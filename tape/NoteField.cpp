/*
 * Lays a subclassed Unicode edit control over a tape line and holds the note as UTF-8 beside it.
 * Create shows the note through Refresh, and an accepted EndEdit reads the control back into the
 * note, where the tape fetches it with NoteText.
 */
#include "tape/NoteField.h"

#include "framework/AppContext.h"
#include "framework/ScaledSystemFont.h"
#include "resources/ids.h"
#include "tape/NoteText.h"
#include "tape/TapeNote.h"

NoteField::NoteField(const std::string& text, HWND notified)
    : EditField(EditField::NoteKind), note(text), mainWindow(notified) {}

// Gives the edit up with key 0, so the main window is not told, and only then destroys the
// control.
NoteField::~NoteField() {
    EndEdit(false, 0, 0);
    Destroy();
}

HWND NoteField::Create(HWND parentWindow, const RECT& rectangle, DWORD alignment) {
    parent = parentWindow;
    handle = CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | alignment,
                           rectangle.left, rectangle.top, rectangle.right - rectangle.left,
                           rectangle.bottom - rectangle.top, parentWindow, nullptr, AppContext::instance, nullptr);
    if (!handle) return nullptr;
    ScaledSystemFont::GiveTo(handle);
    SendMessageW(handle, EM_LIMITTEXT, TapeNoteLimit, 0);
    // The control's own procedure is kept in previousProc, because from here on its messages
    // arrive at the framework's dispatcher.
    previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::MSW_Win_Dispatch)));
    Refresh();
    return handle;
}

void NoteField::Refresh() {
    if (handle) SetWindowTextW(handle, WideNote(note).c_str());
}

// Only the first end counts: the tape ends the edit once more after the
// notification, and the main window may have destroyed this editor by then.
bool NoteField::EndEdit(bool accept, int key, LPARAM) {
    const bool wasEditing = editing;
    if (wasEditing && accept && handle) {
        const std::string typed = BoundedNote(ControlNote(handle));
        // Compared after bounding, against the note as it will be stored.
        changed = typed != note;
        note = typed;
    }
    EditField::EndEdit(accept, 0, 0);
    if (wasEditing && key != 0 && key != 12) {
        const HWND box = parent;
        const HWND notified = mainWindow;
        SetFocus(box);
        SendMessageA(notified, WM_COMMAND, IDM_NOTE_EDIT_DONE, accept ? 1 : 0);
    }
    return accept && changed;
}
