#pragma once
// The number field being edited in place (the entry line, or the value of a
// tape line), as the memory keys reach it: they store from it and recall into
// it instead of the entry's value. The shell's fields register themselves
// here while they are edited in place; an operator field never does.
class NumberEdit {
public:
    // The field's value; the in-place edit is committed first.
    virtual double GetValue() = 0;
    // Replaces the control's text by `text` and commits the edit, passing
    // `key` on as if it had been typed after it (EndEdit(1, key, 0)).
    virtual void ReplaceAndCommit(const char* text, char key) = 0;

protected:
    ~NumberEdit() = default;
};

// The number field being edited in place now, or null.
NumberEdit* ActiveNumberEdit();
// Called by a number field as its in-place edit begins (itself) and ends
// (null).
void SetActiveNumberEdit(NumberEdit* edit);
