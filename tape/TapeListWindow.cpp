#include "tape/TapeListWindow.h"

#include <algorithm>
#include <iterator>

#include "resources/ids.h"

void TapeListWindow::SetWindow(HWND window) {
    box = window;
    hidden = false;
    if (!box) return;
    // The list box's own procedure is kept in its user data, which the list
    // box class does not use.
    const LONG_PTR own = SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ListProcedure));
    SetWindowLongPtrA(box, GWLP_USERDATA, own);
}

LRESULT CALLBACK TapeListWindow::ListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_USERDATA));
    const LRESULT result = CallWindowProcA(own, window, message, wParam, lParam);
    if (message == WM_SIZE) InvalidateRect(window, nullptr, TRUE);
    if (message == WM_SETFOCUS && CallWindowProcA(own, window, LB_GETCOUNT, 0, 0) == 0)
        PostMessageA(GetParent(window), WM_COMMAND, IDM_FOCUS_MAIN, 0);
    return result;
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
}

bool TapeListWindow::SameScrollBar(const SCROLLBARINFO& a, const SCROLLBARINFO& b) {
    return EqualRect(&a.rcScrollBar, &b.rcScrollBar) && a.dxyLineButton == b.dxyLineButton &&
           a.xyThumbTop == b.xyThumbTop && a.xyThumbBottom == b.xyThumbBottom &&
           std::equal(std::begin(a.rgstate), std::end(a.rgstate), std::begin(b.rgstate));
}

void TapeListWindow::Repaint() {
    InvalidateRect(box, nullptr, TRUE);
    UpdateWindow(box);
}

void TapeListWindow::Focus() { SetFocus(box); }
