#pragma once
// The list box that shows the tape while it is shown: one item per line, in
// tape order, whose data is the line's identity; it keeps no text. Indices and
// answers follow the list box messages named on each operation. The shell
// answers with the real owner-drawn list box; unit tests with a recording fake.
#include <cstdint>

#include "framework/Notice.h"

// A line's identity as a list box item's data (the line's address).
using LineId = std::uintptr_t;

class TapeListBox {
public:
    // LB_ADDSTRING: appends an item.
    virtual void AddItem(LineId line) = 0;
    // LB_INSERTSTRING: inserts an item before `index`.
    virtual void InsertItem(int index, LineId line) = 0;
    // LB_DELETESTRING.
    virtual void DeleteItem(int index) = 0;
    // LB_RESETCONTENT: removes every item.
    virtual void ResetContent() = 0;
    // LB_GETCOUNT.
    virtual int Count() const = 0;
    // LB_GETSELCOUNT.
    virtual int SelectedCount() const = 0;
    // LB_GETSELITEMS: writes up to `room` selected indices in ascending order
    // and returns how many it wrote.
    virtual int SelectedItems(int* indices, int room) const = 0;
    // LB_GETITEMDATA (0 for an index without an item).
    virtual LineId ItemData(int index) const = 0;
    // LB_SETSEL: selects or deselects the item at `index`, or every item for -1.
    virtual void SetSelected(bool selected, int index) = 0;
    // LB_SETTOPINDEX / LB_GETTOPINDEX: the first visible item.
    virtual void SetTopIndex(int index) = 0;
    virtual int TopIndex() const = 0;
    // LB_GETCARETINDEX: the item with the focus rectangle.
    virtual int CaretIndex() const = 0;
    // LB_SETCARETINDEX (scrolling it into view): moves the focus rectangle
    // to the item at `index`; the selection stays.
    virtual void SetCaretIndex(int index) = 0;
    // WM_VSCROLL with SB_TOP, then WM_KEYDOWN with VK_UP.
    virtual void ScrollToTop() = 0;
    // Redrawing off or on (WM_SETREDRAW, or its equivalent): while off, the
    // items change without being drawn; turned on, the list box is invalidated
    // to be drawn again at the next paint.
    virtual void SetRedraw(bool on) = 0;
    // InvalidateRect (with erasing) and UpdateWindow.
    virtual void Repaint() = 0;
    // SetFocus to the list box.
    virtual void Focus() = 0;
    // The list box window (owner of the messages about its lines).
    virtual WindowRef Window() const = 0;

protected:
    ~TapeListBox() = default;
};
