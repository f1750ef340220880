#pragma once
// The number being typed on the entry line (or into a tape line's value): the
// typed characters, a sign and the value they stand for. The engine edits it
// digit by digit, shows results in it and reads its value. The typed text holds
// only digits, at most one '.' (always '.', shown as the locale character) and
// ':' (times); never a sign, separator or exponent. It works without a control;
// with one (AttachControl) it shows its display text there.
#include <cstdint>
#include <string>

#include "numbers/Number.h"

class EntryControl;

// Automatic decimal insertion: with Decimals d > 0, digits typed without a
// point are read as the last d decimals (5 then 3 is 0.53). Starts off.
extern bool AutoDec;

class NumberField {
public:
    // Typed characters beyond a leading '0' that AddChar accepts.
    static constexpr std::size_t MaxTypedLength = 308;

    // Shows `value` as SetValue(value, 1) does.
    explicit NumberField(double value = 0.0);

    // Continues the typed number with a digit, '.' or ':'. Beeps and changes
    // nothing at the length limit, at a second '.', or at a ':' beyond the
    // format's MaxColons(). While edited in place, types into the control.
    void AddChar(char character);
    // Starts a new number with the digit `character` (read as its last
    // decimals under AutoDec).
    void StartWithDigit(char character);
    // Removes the last typed character; the last one leaves "0" and a positive
    // sign. While edited in place, types a backspace into the control.
    void Backspace();
    // Shows x: mode 0 with 14 significant digits, mode 1 with Decimals. Ends an
    // in-place edit without taking it and clears `changed`. The typed form never
    // holds an exponent (1e20 is 21 digits, 1.5e-7 is 0.00000015).
    void SetValue(double x, int mode);
    // The value of what is typed (commits an in-place edit first).
    double GetValue();
    // The same value without taking an in-place edit or changing anything:
    // during one, the value from before it.
    double TypedValue() const;
    // GetValue() expressed in the current Units (same family only).
    double GetValueInUnits();
    // Changes the sign of the typed number.
    void Negate();
    // Flips AutoDec, keeping the value shown (only its typed form changes).
    void ToggleAutoDecimal();
    // While edited in place, the control's text; otherwise the typed text (no
    // sign, no separators).
    std::string GetText() const;
    // Shows the display text in the control; does nothing without one. Short
    // typed numbers show as typed (grouped); long ones, results and AutoDec
    // entries as formatted values.
    void Refresh();

    // The commit of an in-place edit, called by the control once it has left
    // in-place editing: the control's text, parsed in the locale's form,
    // becomes the value (SetValue(v, 1)) when it differs from the current one,
    // and then `changed` is set. Returns `changed`.
    bool CommitText(const char* controlText, int length);

    // What is typed, with the value and its format, as an undo step keeps it.
    struct Snapshot {
        std::string text;
        int sign = 1;
        bool hasPoint = false;
        int colonCount = 0;
        bool valueValid = false;
        Number number;
    };
    Snapshot TakeSnapshot() const;
    // Shows the snapshot's number again, typed as it was. Ends an in-place
    // edit without taking it and clears `changed`, as SetValue does.
    void Restore(const Snapshot& snapshot);

    // The control the field shows itself in (null: none). Not owned; the
    // control detaches itself before it goes.
    void AttachControl(EntryControl* newControl) { control = newControl; }
    EntryControl* Control() const { return control; }
    // Switches the control's redrawing (during a batch of entries); nothing
    // without a control. While it is off the control is not given the texts
    // to show; switched on again, it shows the current one.
    void SetRedraw(bool on);

    // Set by an in-place edit that committed a changed number; cleared by
    // SetValue.
    bool changed = false;
    // Its value and its format; the engine replaces the format (SetFormat) to
    // force units. Change its value only through the operations above.
    Number number;

private:
    // What the typed form of SetValue's value depends on, kept from the
    // moment SetValue ran: the form is made only when something reads or
    // changes it (a batch of entries shows many results nobody reads), and
    // it comes out as it would have then.
    struct PendingText {
        bool pending = false;
        double x = 0.0;
        int mode = 0;
        std::int16_t decimals = 0;
        bool dropPoint = false;  // AutoDec applied: the point is left out
        UnitsCode code = UnitsPlain;
    };

    bool EditingInPlace() const;
    void AddTyped(char character);
    void SettleText() const;
    const char* PendingMagnitude() const;
    void SetTypedExact(double x) const;
    void DropAutoDecimalPoint() const;
    void CountMarks() const;
    const char* DisplayText();

    // The typed form; while `pendingText` is pending, the three are stale and
    // SettleText makes them.
    mutable PendingText pendingText;
    mutable bool hasPoint = false;
    mutable std::string text;  // the typed characters; its size is the length
    int sign = 1;
    mutable int colonCount = 0;
    bool valueValid = false;  // number's value equals the value of the text
    EntryControl* control = nullptr;
    bool held = false;  // redrawing is off: the control's text waits
};
