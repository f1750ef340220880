#pragma once
// The window side of a NumberField: the right-aligned edit control the number
// is shown in, and its in-place editing. While the user edits the control,
// characters that can be part of a number go in; any other character commits
// the edit and is passed to the control's parent as if typed there. Enter
// commits (and passes Enter on), Esc restores the number's display.
#include <string>

#include "entry/EditField.h"
#include "entry/EntryControl.h"
#include "entry/NumberEdit.h"
#include "entry/NumberField.h"

// While it is edited in place the field is also the active NumberEdit, so
// that the memory keys store from and recall into it.
class NumberEditField : public EditField, private NumberEdit {
public:
    explicit NumberEditField(double value);
    ~NumberEditField() override;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() override { return "PXEntry"; }
    void Refresh() override { field.Refresh(); }
    // Commits (accept) or discards the control's text; a key other than 0 and
    // 12 is then passed to the parent. The focus goes to the parent unless the
    // key is 12. Returns the number's changed flag.
    bool EndEdit(bool accept, int key, LPARAM keyParam) override;
    // The control is made right-aligned (ES_RIGHT); its text ends 2 pixels
    // inside it, at pixelWidth.
    HWND Create(HWND parentWindow, const RECT& rectangle, DWORD alignment) override;

    // Whether `character` may be typed into the number being edited.
    bool IsAcceptable(char character);
    // The control's text, cut at 327 characters.
    std::string ControlText() const;

    // The number the control shows.
    NumberField field;
    // Width of the control in pixels, less 2: where its text ends.
    int pixelWidth = 0;

protected:
    void ControlGone() override { field.AttachControl(nullptr); }

private:
    double GetValue() override { return field.GetValue(); }
    void ReplaceAndCommit(const char* text, char key) override;

    // How the number reaches its control.
    class Control : public EntryControl {
    public:
        explicit Control(NumberEditField& owner) : owner(owner) {}
        bool IsEditing() const override { return owner.editing; }
        void TypeChar(char character) override;
        void EndEdit(bool take) override { owner.EndEdit(take, 0, 0); }
        std::string Text() const override { return owner.ControlText(); }
        void Show(const char* text) override;
        void SetRedraw(bool on) override;
        WindowRef Window() const override { return reinterpret_cast<WindowRef>(owner.handle); }

    private:
        NumberEditField& owner;
    };

    bool AcceptsSignHere();

    Control control{*this};
};
