#pragma once
// The in-place editor of a tape line's operator column: a centred edit
// control over the column. The first operator key typed into it is typed and
// taken at once; Esc gives up; any other character but backspace beeps.
// It is created centred (ES_CENTER). Either way the main window is told that the edit ended (WM_COMMAND 2004,
// lParam 1 when the column changed).
#include <cstdint>

#include "entry/EditField.h"
#include "entry/OperatorText.h"
#include "tape/LineEditor.h"

class OperatorField : public EditField, public LineEditor {
public:
    // `text`: the line's prefix and symbol; `code`: its operator code. The
    // end of the edit is reported to `mainWindow`.
    OperatorField(const char* text, std::uint16_t code, HWND mainWindow);
    ~OperatorField() override;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Shows the operator text.
    void Refresh() override;
    // The centred control, which takes no more characters than its commit
    // reads back.
    HWND Create(HWND parentWindow, const RECT& rectangle, DWORD alignment) override;
    // Takes (accept) the control's text into the column; with `notify`, tells
    // the main window. Returns the changed flag.
    bool EndEdit(bool accept, int notify, LPARAM ignored) override;

    // The tape's view of the editor.
    bool EndEdit(bool take) override { return EndEdit(take, 0, 0); }
    int Kind() const override { return LineEditor::OperatorKind; }
    double Value() const override { return 0.0; }
    const char* OperatorText() const override { return column.text; }
    std::uint16_t OperatorCode() const override { return column.code; }

    bool changed = false;

private:
    OperatorColumn column;
    HWND mainWindow;
};
