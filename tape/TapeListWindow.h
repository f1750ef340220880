#pragma once
// The tape's owner-drawn list box as the tape model sees it: each operation
// is the list box message it names, sent to the window. The list box is
// repainted whenever its client area changes size (its scroll bar comes or
// goes), since the lines are drawn against its right edge. An empty list box
// that receives the focus hands it back to the main window (WM_COMMAND 2001),
// as it has no line to draw a focus on.
//
// Redrawing off hides the list box by its style alone (as WM_SETREDRAW does
// for a plain window), so that the list box keeps its scroll bar's range and
// position up to date at every change without drawing it. Under Wine the
// scroll bar's drawing is the dear part of a change of the count of items
// (4 to 9 ms on a loaded machine, against under 1 ms for 25 owner-drawn
// lines): it is drawn again when redrawing comes back on only when its
// thumb or arrows moved.
#include "framework/Win32.h"
#include "tape/TapeListBox.h"

class TapeListWindow final : public TapeListBox {
public:
    // Takes `window` (0: none) as the list box.
    void SetWindow(HWND window);
    HWND Handle() const { return box; }

    void AddItem(LineId line) override;
    void InsertItem(int index, LineId line) override;
    void DeleteItem(int index) override;
    void ResetContent() override;
    int Count() const override;
    int SelectedCount() const override;
    int SelectedItems(int* indices, int room) const override;
    LineId ItemData(int index) const override;
    void SetSelected(bool selected, int index) override;
    void SetTopIndex(int index) override;
    int TopIndex() const override;
    int CaretIndex() const override;
    void ScrollToTop() override;
    void SetRedraw(bool on) override;
    void Repaint() override;
    void Focus() override;
    WindowRef Window() const override { return reinterpret_cast<WindowRef>(box); }

private:
    static LRESULT CALLBACK ListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // The scroll bar's parts as drawn when redrawing went off.
    static bool SameScrollBar(const SCROLLBARINFO& a, const SCROLLBARINFO& b);

    HWND box = nullptr;
    bool hidden = false;
    SCROLLBARINFO drawnBar{};
};
