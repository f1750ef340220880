/*
 * Lays out the entry line's frame, mark and edit control, which are siblings in the main window,
 * not nested. The mark's width decides where the number starts, so Create, SetMark and Rescale
 * measure the mark before they call Locate, and a new font is made before measuring. Locate only
 * computes rectangles; Create, PlaceMarkAndEdit and Move apply them to the windows.
 */
#include "entry/EntryLine.h"

#include "base/MenuChecks.h"
#include "base/Settings.h"
#include "framework/AppContext.h"
#include "framework/ScaleDialogUnits.h"
#include "framework/ScaledSystemFont.h"
#include "resources/ids.h"

EntryLine::EntryLine(const WindowBase& owner) : Component(nullptr, 0), edit(0.0), mainWindow(owner) {
    visible = true;
    edit.accessibleName = "Entry";
}

EntryLine::~EntryLine() { EntryLine::Destroy(); }

WindowRef EntryLine::Create(int top) {
    MakeMarkFont();
    MeasureMark();
    Locate(top);
    HWND frame = CreateWindowA("Static", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, x, y, width, height,
                               mainWindow.handle, nullptr, AppContext::instance, nullptr);
    mark = CreateWindowA("Static", markText.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX,
                         x + ScaleDialogUnits(2, 4), editY, markWidth, editHeight, mainWindow.handle,
                         reinterpret_cast<HMENU>(IDC_ENTRY_MARK), AppContext::instance, nullptr);
    if (mark) SendMessageA(mark, WM_SETFONT, reinterpret_cast<WPARAM>(markFont.get()), FALSE);
    const RECT rectangle{editX, editY, editX + editWidth, editY + editHeight};
    edit.Create(mainWindow.handle, rectangle, ES_RIGHT);
    return reinterpret_cast<WindowRef>(frame);
}

// The mark's font is smaller than the number's, so that the mark takes
// little of the width the number needs.
void EntryLine::MakeMarkFont() {
    markFont.reset(CreateFontA(-ScaleDialogUnits(11, 16), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                               "MS Sans Serif"));
}

// The mark's text and a gap before the number; nothing without a text.
void EntryLine::MeasureMark() {
    markWidth = 0;
    HDC dc = markText.empty() ? nullptr : GetDC(mainWindow.handle);
    if (!dc) return;
    HGDIOBJ previous = SelectObject(dc, markFont ? static_cast<HGDIOBJ>(markFont.get()) : GetStockObject(SYSTEM_FONT));
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc, markText.c_str(), static_cast<int>(markText.size()), &size);
    // The earlier object is selected back because a font must not be deleted while a device
    // context still has it selected.
    SelectObject(dc, previous);
    ReleaseDC(mainWindow.handle, dc);
    markWidth = size.cx + ScaleDialogUnits(3, 4);
}

void EntryLine::PlaceMarkAndEdit() {
    if (mark) MoveWindow(mark, x + ScaleDialogUnits(2, 4), editY, markWidth, editHeight, TRUE);
    if (edit.handle) MoveWindow(edit.handle, editX, editY, editWidth, editHeight, TRUE);
}

void EntryLine::Locate(int top) {
    x = ScaleDialogUnits(4, 4);
    y = top;
    width = ScaleDialogUnits(108, 4);
    height = ScaleDialogUnits(12, 8);
    // In dialog units, with a mark m wide, the edit control starts at 4 + 2 + m and is 108 - 4 - m
    // wide. Its right end thus stays at 110, 2 inside the frame's 112, and a wider mark moves only
    // the left end.
    editX = x + ScaleDialogUnits(2, 4) + markWidth;
    editY = y + ScaleDialogUnits(2, 8);
    editWidth = width - ScaleDialogUnits(4, 4) - markWidth;
    editHeight = height - ScaleDialogUnits(4, 8);
}

void EntryLine::Rescale() {
    MakeMarkFont();
    MeasureMark();
    Locate(y);
    ScaledSystemFont::Renew(edit.handle, true);
    // MakeMarkFont has replaced the font the mark was drawing with, so the mark must be given the
    // new handle.
    if (mark) SendMessageA(mark, WM_SETFONT, reinterpret_cast<WPARAM>(markFont.get()), TRUE);
}

// The number gets the width the mark leaves.
void EntryLine::SetMark(const std::string& text) {
    markText = text;
    // Without a window the text is only kept; Create measures and shows it later.
    if (!mark) return;
    SetWindowTextA(mark, markText.c_str());
    MeasureMark();
    Locate(y);
    PlaceMarkAndEdit();
}

void EntryLine::Move(int top) {
    // Only the vertical position is new; the column and sizes come from the last Locate, so this
    // is also where a size taken by Rescale reaches these two windows.
    editY = top + ScaleDialogUnits(2, 8);
    if (edit.handle) MoveWindow(edit.handle, editX, editY, editWidth, editHeight, FALSE);
    if (mark) MoveWindow(mark, x + ScaleDialogUnits(2, 4), editY, markWidth, editHeight, FALSE);
    Component::Move(top);
}

void EntryLine::Destroy() {
    // Ends the edit while the control still exists; key 0 keeps any WM_CHAR from going to the main
    // window.
    edit.EndEdit(false, 0, 0);
    edit.Destroy();
    if (mark) DestroyWindow(mark);
    // Null makes a second Destroy, such as the destructor's, skip the mark, and SetMark just keep
    // its text.
    mark = nullptr;
    Component::Destroy();
}

void EntryLine::ReadAutoDec() {
    // This flips the flag rather than setting it, so it gives the stored state only while AutoDec
    // is still off; a second call with a stored 1 would switch it off again.
    if (CurrentSettings().ReadInt("AutoDec", 0) != 0) ToggleAutoDecimal();
}

void EntryLine::WriteAutoDec() {
    CurrentSettings().WriteInt("AutoDec", AutoDec ? 1 : 0);
}

void EntryLine::ToggleAutoDecimal() {
    Field().ToggleAutoDecimal();
    // Read after the field has flipped AutoDec, so that the check mark shows the new state.
    CurrentMenuChecks().SetCheck(IDM_AUTO_DECIMAL, AutoDec);
}
