#include "tape/LineNumberField.h"

#include "resources/ids.h"

LineNumberField::LineNumberField(const TapeLine& line, HWND notified)
    : NumberEditField(line.value.Value()), mainWindow(notified) {
    field.number.SetFormat(line.value.Code());
    field.SetValue(line.value.Value(), 1);
}

LineNumberField::~LineNumberField() {
    NumberEditField::EndEdit(false, 0, 0);
    Destroy();
}

// Only the end of an edit is reported. After the notification the main window has ended the tape's edit, which
// destroys this editor: nothing may touch it then.
bool LineNumberField::EndEdit(bool accept, int key, LPARAM) {
    const bool wasEditing = editing;
    const bool changed = NumberEditField::EndEdit(accept, 0, 0);
    if (key != 0 && wasEditing) {
        const HWND notified = mainWindow;
        SendMessageA(notified, WM_COMMAND, IDM_LINE_EDIT_DONE, changed ? 1 : 0);
    }
    return changed;
}
