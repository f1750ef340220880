#pragma once
// The in-place editor of a tape line's note: a Unicode edit control laid over
// the line's free left part. It holds at most TapeNoteLimit characters;
// everything typed into it stays in it and calculates nothing. Enter takes
// the note, Esc gives it up; either way the main window is told (WM_COMMAND
// IDM_NOTE_EDIT_DONE, lParam 1 when taken) and the tape then ends the edit.
// The control's text becomes UTF-8 here and nowhere else.
#include <string>

#include "entry/EditField.h"
#include "entry/LineEditor.h"

class NoteField final : public EditField, public LineEditor {
public:
    // Holds `note` (UTF-8); tells `mainWindow` when its own keys end the edit.
    NoteField(const std::string& note, HWND mainWindow);
    ~NoteField() override;

    const char* ClassName() override { return "PXNote"; }
    // Shows the note in the control.
    void Refresh() override;
    // The single-line, left-aligned Unicode control, bounded to the longest
    // note. Returns it, or 0.
    HWND Create(HWND parentWindow, const RECT& rectangle, DWORD alignment) override;
    // Ends the edit, taking (accept) the control's text as the note; a key
    // other than 0 and 12 then tells the main window and gives the focus
    // back to the list box. Returns whether the note changed.
    bool EndEdit(bool accept, int key, LPARAM keyParam) override;

    // The tape's view of the editor.
    bool EndEdit(bool take) override { return EndEdit(take, 0, 0); }
    int Kind() const override { return LineEditor::NoteKind; }
    double Value() const override { return 0.0; }
    const char* OperatorText() const override { return ""; }
    std::uint16_t OperatorCode() const override { return 0; }
    std::string NoteText() const override { return note; }

private:
    std::string note;
    bool changed = false;
    HWND mainWindow;
};
