#pragma once
// The entry line: the framed, right-aligned number between the tape and the
// lower panels. A black frame (its outermost window) holds a borderless edit
// control 2 dialog units inside it, which shows the entry's NumberField and
// can be edited in place. Always visible; no setting or menu command of its
// own. It also keeps the AutoDec setting and its menu check mark. A screen
// reader hears it as "Entry", its value the number it shows.
#include "base/Component.h"
#include "entry/NumberEditField.h"

class EntryLine : public Component {
public:
    // The frame and the edit control are children of `mainWindow`.
    explicit EntryLine(const WindowBase& mainWindow);
    virtual ~EntryLine();

    WindowRef Create(int top) override;
    void Move(int top) override;
    // Ends any in-place edit without taking it and destroys both windows.
    void Destroy() override;

    // Applies the stored "AutoDec" (default 0) once at start-up.
    void ReadAutoDec();
    // Stores AutoDec as "%d" under "AutoDec".
    void WriteAutoDec();
    // Flips AutoDec (keeping the value shown) and the check mark of item 259.
    void ToggleAutoDecimal();
    // After a change of the dialog base units: takes the new size and gives
    // the edit control the new font; the next layout moves both windows.
    void Rescale();

    // The entry's number, which the engine edits.
    NumberField& Field() { return edit.field; }
    // The edit field the entry is shown and edited in.
    NumberEditField edit;

private:
    // The frame's and the edit control's rectangles at `top`.
    void Locate(int top);

    const WindowBase& mainWindow;
    // The edit control's rectangle in the main window's client area (pixels).
    int editX = 0;
    int editY = 0;
    int editWidth = 0;
    int editHeight = 0;
};
