#pragma once
// The in-place editor of a tape line's value: a number field laid over the
// line, right-aligned. When its own keys end the edit (Enter, Esc, a key the
// number filter refuses) the key is dropped and the main window is told
// (WM_COMMAND 2004, lParam 1 when the value changed); the tape then takes the
// value into the line.
#include "entry/LineEditor.h"
#include "entry/NumberEditField.h"
#include "tape/TapeLine.h"

class LineNumberField final : public NumberEditField, public LineEditor {
public:
    // Holds `line`'s value in the line's own units; tells `mainWindow`.
    LineNumberField(const TapeLine& line, HWND mainWindow);
    ~LineNumberField() override;

    // The number field's commit with no key passed on; a non-zero key then
    // sends the notification. Returns the changed flag.
    bool EndEdit(bool accept, int key, LPARAM keyParam) override;

    // The tape's view of the editor.
    bool EndEdit(bool take) override { return EndEdit(take, 0, 0); }
    int Kind() const override { return LineEditor::NumberKind; }
    double Value() const override { return field.number.Value(); }
    const char* OperatorText() const override { return ""; }
    std::uint16_t OperatorCode() const override { return 0; }

private:
    HWND mainWindow;
};
