#pragma once
// The tape's owner-drawn list box as the tape model sees it: each operation
// is the list box message it names, sent to the window. The list box is
// repainted whenever its client area changes size (its scroll bar comes or
// goes), since the lines are drawn against its right edge. An empty list box
// that receives the focus hands it back to the main window (WM_COMMAND 2001),
// as it has no line to draw a focus on. The mouse moving onto another line is
// reported (OnHover), for the tip of a note too long for its line.
//
// Redrawing off hides the list box by its style alone (as WM_SETREDRAW does
// for a plain window), so that the list box keeps its scroll bar's range and
// position up to date at every change without drawing it. Under Wine the
// scroll bar's drawing is the dear part of a change of the count of items
// (4 to 9 ms on a loaded machine, against under 1 ms for 25 owner-drawn
// lines): it is drawn again when redrawing comes back on only when its
// thumb or arrows moved.
//
// A screen reader reads the list box through the tape's accessible object
// (tape/TapeAccessible.h), and hears of its changes by the WinEvents the list
// box raises with a line's child id (its index + 1): a line added (object
// created) or removed (destroyed), the caret line while the list box has the
// focus (focus, the arrow keys included), a change of selection, and the
// lines in view renamed at each repaint (their numbers may have changed).
#include <functional>
#include <vector>

#include "framework/ComReference.h"
#include "framework/Win32.h"
#include "tape/TapeAccessible.h"
#include "tape/TapeListBox.h"

class Tape;

class TapeListWindow final : public TapeListBox {
public:
    ~TapeListWindow();
    // Takes `window` (0: none) as the list box, whose lines `tape` holds.
    void SetWindow(HWND window, const Tape* tape);
    // Called with the index of the line the mouse moves onto (-1: none),
    // once per line it enters.
    void OnHover(std::function<void(int)> handler) { hover = std::move(handler); }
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
    void SetCaretIndex(int index) override;
    void ScrollToTop() override;
    void SetRedraw(bool on) override;
    void Repaint() override;
    void Focus() override;
    WindowRef Window() const override { return reinterpret_cast<WindowRef>(box); }

private:
    static LRESULT CALLBACK ListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // After `message` was handled: the WinEvents for what it changed.
    void RaiseEvents(UINT message, WPARAM wParam, LRESULT result);
    // Raises a WinEvent of the list box or one of its lines, or holds it
    // while redrawing is off.
    void RaiseItemEvent(DWORD event, LONG child);
    void RaiseHeldEvents();
    // The selection and focus events for what changed since the clients
    // last heard.
    void RaiseSelectionEvents();
    void LetGoOfSpeech();
    void ReportHover(LRESULT itemFromPoint);

    // The scroll bar's parts as drawn when redrawing went off.
    static bool SameScrollBar(const SCROLLBARINFO& a, const SCROLLBARINFO& b);

    HWND box = nullptr;
    // The list box class's own procedure, the same for every list box: it
    // stays for the messages a list box gets as it goes, after SetWindow(0).
    WNDPROC ownProcedure = nullptr;
    std::function<void(int)> hover;
    int hovered = -1;
    // The accessible object made for the list box, empty until a client
    // asks.
    ComReference<TapeAccessible> speech;
    const Tape* lines = nullptr;
    // The caret, the number of selected lines and the selected caret line
    // (-1: none) that the clients last heard of.
    int heardCaret = -1;
    int heardSelected = 0;
    int heardSelectedCaret = -1;
    bool hidden = false;
    SCROLLBARINFO drawnBar{};
    // The events held while redrawing is off: a full tape's shift makes two.
    struct HeldEvent {
        DWORD event;
        LONG child;
    };
    static constexpr std::size_t HeldEventRoom = 2;
    std::vector<HeldEvent> heldEvents;
    bool heldOverflow = false;
    bool selectionHeld = false;
};
