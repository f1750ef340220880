#pragma once
// The entry line: the framed, right-aligned number between the tape and the
// lower panels. A black frame (its outermost window) holds, 2 dialog units
// inside it, the syntax mark (a small grey text in the left corner, as wide
// as its text) and a borderless edit control beside it, which
// shows the entry's NumberField and can be edited in place. Always visible;
// no setting or menu command of its own. It also keeps the AutoDec setting
// and its menu check mark. A screen reader hears it as "Entry", its value
// the number it shows.
#include <string>

#include "base/Component.h"
#include "entry/NumberEditField.h"
#include "framework/ScaledSystemFont.h"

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
    // the edit control and the mark their new fonts; the next layout moves
    // the windows.
    void Rescale();
    // Shows `text` as the syntax mark (kept while the windows do not exist).
    void SetMark(const std::string& text);
    // The mark's static control (control id 2440), or null.
    HWND MarkHandle() const { return mark; }

    // The entry's number, which the engine edits.
    NumberField& Field() { return edit.field; }
    // The edit field the entry is shown and edited in.
    NumberEditField edit;

private:
    // The frame's, the mark's and the edit control's rectangles at `top`.
    void Locate(int top);
    // Makes the mark's font for the current dialog base units.
    void MakeMarkFont();
    // Takes the width of the mark's text in its font.
    void MeasureMark();
    // Moves the mark and the edit control to their rectangles and repaints.
    void PlaceMarkAndEdit();

    const WindowBase& mainWindow;
    HWND mark = nullptr;
    std::string markText;
    ScaledSystemFont::Owner markFont;
    int markWidth = 0;  // pixels
    // The edit control's rectangle in the main window's client area (pixels).
    int editX = 0;
    int editY = 0;
    int editWidth = 0;
    int editHeight = 0;
};
