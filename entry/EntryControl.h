#pragma once
// The edit control a NumberField shows itself in, with the in-place editing
// that runs in it (the user clicked into the control and types there). The
// shell's edit field answers; unit tests use a recording fake. A NumberField
// without a control keeps its number all the same.
#include <string>

#include "framework/Notice.h"

class EntryControl {
public:
    // True while the field is being edited in place in this control.
    virtual bool IsEditing() const = 0;
    // Types `character` into the control (WM_CHAR(character, 0)), through the
    // in-place filter.
    virtual void TypeChar(char character) = 0;
    // Ends the in-place edit, passing no key on: take = commit the control's
    // text into the field (NumberField::CommitText), otherwise discard it.
    // Afterwards IsEditing() is false.
    virtual void EndEdit(bool take) = 0;
    // The control's text, at most 327 characters.
    virtual std::string Text() const = 0;
    // Shows `text` in the control (SetWindowText).
    virtual void Show(const char* text) = 0;
    // Switches the control's redrawing off or on (WM_SETREDRAW).
    virtual void SetRedraw(bool on) = 0;
    // The control's window.
    virtual WindowRef Window() const = 0;

protected:
    ~EntryControl() = default;
};
