#include "tape/TapeListWindow.h"

#include <algorithm>
#include <iterator>

#include "resources/ids.h"

TapeListWindow::~TapeListWindow() { LetGoOfSpeech(); }

void TapeListWindow::LetGoOfSpeech() {
    if (speech) speech->Disconnect();
    speech.Reset();
}

void TapeListWindow::SetWindow(HWND window, const Tape* tape) {
    LetGoOfSpeech();
    box = window;
    lines = tape;
    heardCaret = -1;
    heardSelected = 0;
    heardSelectedCaret = -1;
    hovered = -1;
    hidden = false;
    heldEvents.clear();
    heldOverflow = false;
    selectionHeld = false;
    if (!box) return;
    // The wrapper is kept in the list box's user data, which the list box
    // class does not use, and which is read without the round trip to the
    // server that a window property costs under Wine at every message.
    SetWindowLongPtrA(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ownProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ListProcedure)));
}

LRESULT CALLBACK TapeListWindow::ListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* wrapper = reinterpret_cast<TapeListWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    const WNDPROC own = wrapper->ownProcedure;
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT && wrapper->lines) {
        if (!wrapper->speech) wrapper->speech.Reset(new TapeAccessible(*wrapper->lines, window));
        if (LRESULT answer = AccessibleObject::Answer(wParam, wrapper->speech.Get())) return answer;
    }
    const LRESULT result = CallWindowProcA(own, window, message, wParam, lParam);
    if (message == WM_SIZE) InvalidateRect(window, nullptr, TRUE);
    if (message == WM_MOUSEMOVE) wrapper->ReportHover(CallWindowProcA(own, window, LB_ITEMFROMPOINT, 0, lParam));
    if (message == WM_SETFOCUS && CallWindowProcA(own, window, LB_GETCOUNT, 0, 0) == 0)
        PostMessageA(GetParent(window), WM_COMMAND, IDM_FOCUS_MAIN, 0);
    if (wrapper->box == window) wrapper->RaiseEvents(message, wParam, result);
    return result;
}

void TapeListWindow::ReportHover(LRESULT itemFromPoint) {
    const int index = HIWORD(itemFromPoint) ? -1 : static_cast<int>(LOWORD(itemFromPoint));
    if (hover && index != hovered) {
        hovered = index;
        hover(index);
    }
}

// Each WinEvent is a round trip to the server under Wine: the changes made
// with redrawing off (a refill, a full tape's shift) are told when it comes
// back on, the few of a single line one by one, and more as one reordering,
// and the selection and the caret as they stand then.
void TapeListWindow::RaiseItemEvent(DWORD event, LONG child) {
    if (!hidden) {
        AccessibleObject::Raise(event, box, child);
    } else if (heldEvents.size() < HeldEventRoom) {
        heldEvents.push_back({event, child});
    } else {
        heldOverflow = true;
    }
}

void TapeListWindow::RaiseHeldEvents() {
    if (heldOverflow)
        AccessibleObject::Raise(EVENT_OBJECT_REORDER, box, CHILDID_SELF);
    else
        for (const HeldEvent& held : heldEvents) AccessibleObject::Raise(held.event, box, held.child);
    heldEvents.clear();
    heldOverflow = false;
    if (selectionHeld) RaiseSelectionEvents();
    selectionHeld = false;
}

void TapeListWindow::RaiseEvents(UINT message, WPARAM wParam, LRESULT result) {
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
        if (result >= 0) RaiseItemEvent(EVENT_OBJECT_CREATE, static_cast<LONG>(result) + 1);
        return;
    case LB_DELETESTRING:
        if (result >= 0) RaiseItemEvent(EVENT_OBJECT_DESTROY, static_cast<LONG>(wParam) + 1);
        return;
    case LB_RESETCONTENT:
        RaiseItemEvent(EVENT_OBJECT_REORDER, CHILDID_SELF);
        return;
    case WM_SETFOCUS:
        heardCaret = -1;
        break;
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case LB_SETSEL:
    case LB_SETCARETINDEX:
    case LB_SELITEMRANGE:
        break;
    default:
        return;
    }
    if (hidden)
        selectionHeld = true;
    else
        RaiseSelectionEvents();
}

void TapeListWindow::RaiseSelectionEvents() {
    const int caret = CaretIndex();
    const int selected = SelectedCount();
    const bool caretSelected = caret >= 0 && Send(LB_GETSEL, static_cast<WPARAM>(caret)) > 0;
    // The selection changed when its size did, or when it moved with the
    // caret (an arrow key selects the next line alone).
    if (selected != heardSelected || (caretSelected && caret != heardSelectedCaret)) {
        heardSelected = selected;
        heardSelectedCaret = caretSelected ? caret : -1;
        AccessibleObject::Raise(EVENT_OBJECT_SELECTIONWITHIN, box, CHILDID_SELF);
        if (selected == 1 && caretSelected) AccessibleObject::Raise(EVENT_OBJECT_SELECTION, box, caret + 1);
    }
    if (GetFocus() == box && caret != heardCaret && caret >= 0 && caret < Count()) {
        heardCaret = caret;
        AccessibleObject::Raise(EVENT_OBJECT_FOCUS, box, caret + 1);
    }
}

LRESULT TapeListWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(box, message, wParam, lParam);
}

void TapeListWindow::AddItem(LineId line) { Send(LB_ADDSTRING, 0, static_cast<LPARAM>(line)); }

void TapeListWindow::InsertItem(int index, LineId line) {
    Send(LB_INSERTSTRING, static_cast<WPARAM>(index), static_cast<LPARAM>(line));
}

void TapeListWindow::DeleteItem(int index) { Send(LB_DELETESTRING, static_cast<WPARAM>(index)); }

void TapeListWindow::ResetContent() { Send(LB_RESETCONTENT); }

int TapeListWindow::Count() const { return static_cast<int>(Send(LB_GETCOUNT)); }

int TapeListWindow::SelectedCount() const { return static_cast<int>(Send(LB_GETSELCOUNT)); }

int TapeListWindow::SelectedItems(int* indices, int room) const {
    const LRESULT written = Send(LB_GETSELITEMS, static_cast<WPARAM>(room), reinterpret_cast<LPARAM>(indices));
    return written < 0 ? 0 : static_cast<int>(written);
}

LineId TapeListWindow::ItemData(int index) const {
    const LRESULT data = Send(LB_GETITEMDATA, static_cast<WPARAM>(index));
    return data == LB_ERR ? 0 : static_cast<LineId>(data);
}

void TapeListWindow::SetSelected(bool selected, int index) {
    Send(LB_SETSEL, selected ? TRUE : FALSE, static_cast<LPARAM>(index));
}

void TapeListWindow::SetTopIndex(int index) { Send(LB_SETTOPINDEX, static_cast<WPARAM>(index)); }

int TapeListWindow::TopIndex() const { return static_cast<int>(Send(LB_GETTOPINDEX)); }

int TapeListWindow::CaretIndex() const { return static_cast<int>(Send(LB_GETCARETINDEX)); }

void TapeListWindow::SetCaretIndex(int index) { Send(LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE); }

void TapeListWindow::ScrollToTop() {
    Send(WM_VSCROLL, SB_TOP);
    Send(WM_KEYDOWN, VK_UP);
}

void TapeListWindow::SetRedraw(bool on) {
    if (on == !hidden) return;
    const LONG_PTR style = GetWindowLongPtrA(box, GWL_STYLE);
    if (!on) {
        if (!(style & WS_VISIBLE)) return;
        drawnBar = SCROLLBARINFO{};
        drawnBar.cbSize = sizeof drawnBar;
        GetScrollBarInfo(box, OBJID_VSCROLL, &drawnBar);
        SetWindowLongPtrA(box, GWL_STYLE, style & ~WS_VISIBLE);
        hidden = true;
        return;
    }
    hidden = false;
    SetWindowLongPtrA(box, GWL_STYLE, style | WS_VISIBLE);
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    GetScrollBarInfo(box, OBJID_VSCROLL, &bar);
    // What the changes left to draw is drawn anew: the lines always, the
    // frame with the scroll bar only when it looks different now.
    if (SameScrollBar(drawnBar, bar))
        RedrawWindow(box, nullptr, nullptr, RDW_VALIDATE | RDW_NOFRAME | RDW_NOCHILDREN);
    else
        RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
    InvalidateRect(box, nullptr, TRUE);
    RaiseHeldEvents();
}

bool TapeListWindow::SameScrollBar(const SCROLLBARINFO& a, const SCROLLBARINFO& b) {
    return EqualRect(&a.rcScrollBar, &b.rcScrollBar) && a.dxyLineButton == b.dxyLineButton &&
           a.xyThumbTop == b.xyThumbTop && a.xyThumbBottom == b.xyThumbBottom &&
           std::equal(std::begin(a.rgstate), std::end(a.rgstate), std::begin(b.rgstate));
}

void TapeListWindow::Repaint() {
    InvalidateRect(box, nullptr, TRUE);
    UpdateWindow(box);
    // A repaint follows every change of the lines' numbers (a recalculation,
    // a new format): the lines in view may read differently now.
    RECT client{};
    GetClientRect(box, &client);
    const LRESULT itemHeight = Send(LB_GETITEMHEIGHT);
    if (itemHeight <= 0) return;
    const int top = TopIndex();
    const int end = std::min(Count(), top + static_cast<int>(client.bottom / itemHeight) + 1);
    for (int index = top; index < end; ++index) AccessibleObject::Raise(EVENT_OBJECT_NAMECHANGE, box, index + 1);
}

void TapeListWindow::Focus() { SetFocus(box); }
