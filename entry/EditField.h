#pragma once
// A standard edit control taken over by an object, which the user can edit in
// place: the entry line's number, and a tape line's number or operator while
// it is being changed. The control is edited in place from the moment it
// receives the focus until EndEdit; Enter commits and Esc discards, neither
// reaching the control. At most one field of the program is edited in place
// at a time: ActiveEditField.
#include "framework/Window.h"

class EditField : public Window {
public:
    // The field's kinds (tape line editing tells its editors apart by them).
    static constexpr int NumberKind = 1;
    static constexpr int OperatorKind = 2;
    static constexpr int NoteKind = 3;  // a Unicode control, called with the W functions

    explicit EditField(int fieldKind) : kind(fieldKind) {}

    // Destroy, WM_SETFOCUS (begins in-place editing), Enter and Esc; the rest
    // goes to the control's own procedure. With an accessible name, the
    // control's accessible object says it (WM_GETOBJECT), and a change of
    // its text (set, or typed) raises EVENT_OBJECT_VALUECHANGE.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Names only: no class of this name is registered.
    const char* ClassName() override { return "PXEditWin"; }
    // Shows the field's content in the control.
    virtual void Refresh() = 0;
    // Leaves in-place editing, destroying the control.
    virtual ~EditField();
    // Leaves in-place editing: when `key` is neither 0 nor 12 it is sent to the
    // control's parent as WM_CHAR(key, keyParam). Returns `accept` here; the
    // fields return their changed flag.
    virtual bool EndEdit(bool accept, int key, LPARAM keyParam);
    // Creates the borderless multi-line edit control (so that `alignment`,
    // ES_RIGHT or ES_CENTER, works in one row) in `parentWindow`, takes it over
    // and shows the field's content. Returns the control, or 0.
    virtual HWND Create(HWND parentWindow, const RECT& rectangle, DWORD alignment);

    // Makes this the active edit field, committing the one that was active.
    void BeginEdit();
    bool Editing() const { return editing; }
    int Kind() const { return kind; }
    // What a screen reader calls the field; null: the control's own answer.
    const char* accessibleName = nullptr;

protected:
    // Hands a message to the control's own window procedure.
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);
    // Forgets the control after it was destroyed.
    virtual void ControlGone() {}

    bool editing = false;
    WNDPROC previousProc = nullptr;
    int kind;
};

// The field being edited in place, or null.
extern EditField* ActiveEditField;
