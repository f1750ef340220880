#pragma once
// The in-place editor open on a tape line: a number field over the line's
// value, an operator field over its operator column or a note field over the
// line. The shell makes one (LineNumberField, OperatorField or NoteField) and
// hands it to the tape, which ends it, writes its result into the line and
// destroys it.
#include <cstdint>
#include <string>

class LineEditor {
public:
    // The field's kinds.
    static constexpr int NumberKind = 1;
    static constexpr int OperatorKind = 2;
    static constexpr int NoteKind = 3;

    // Destroys the editor and its control.
    virtual ~LineEditor() = default;
    // Ends the edit, taking the control's text when `take` is set; passes no
    // key on and sends no notification. Returns the changed flag: whether the
    // line must change.
    virtual bool EndEdit(bool take) = 0;
    // NumberKind, OperatorKind or NoteKind.
    virtual int Kind() const = 0;
    // Number field: the edited value.
    virtual double Value() const = 0;
    // Operator field: the two operator characters (prefix, symbol).
    virtual const char* OperatorText() const = 0;
    // Operator field: the operator code.
    virtual std::uint16_t OperatorCode() const = 0;
    // Note field: the edited note (UTF-8, bounded); the other kinds have none.
    virtual std::string NoteText() const { return std::string(); }
};
