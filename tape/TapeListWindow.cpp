#include "tape/TapeListWindow.h"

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

void TapeListWindow::SetRedraw(bool on) { Send(WM_SETREDRAW, on ? TRUE : FALSE); }

void TapeListWindow::Repaint() {
    InvalidateRect(box, nullptr, TRUE);
    UpdateWindow(box);
}

void TapeListWindow::Focus() { SetFocus(box); }
