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
    Locate(top);
    HWND frame = CreateWindowA("Static", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, x, y, width, height,
                               mainWindow.handle, nullptr, AppContext::instance, nullptr);
    const RECT rectangle{editX, editY, editX + editWidth, editY + editHeight};
    edit.Create(mainWindow.handle, rectangle, ES_RIGHT);
    return reinterpret_cast<WindowRef>(frame);
}

void EntryLine::Locate(int top) {
    x = ScaleDialogUnits(4, 4);
    y = top;
    width = ScaleDialogUnits(108, 4);
    height = ScaleDialogUnits(12, 8);
    editX = x + ScaleDialogUnits(2, 4);
    editY = y + ScaleDialogUnits(2, 8);
    editWidth = width - ScaleDialogUnits(4, 4);
    editHeight = height - ScaleDialogUnits(4, 8);
}

void EntryLine::Rescale() {
    Locate(y);
    ScaledSystemFont::Renew(edit.handle, true);
}

void EntryLine::Move(int top) {
    editY = top + ScaleDialogUnits(2, 8);
    if (edit.handle) MoveWindow(edit.handle, editX, editY, editWidth, editHeight, FALSE);
    Component::Move(top);
}

void EntryLine::Destroy() {
    edit.EndEdit(false, 0, 0);
    edit.Destroy();
    Component::Destroy();
}

void EntryLine::ReadAutoDec() {
    if (CurrentSettings().ReadInt("AutoDec", 0) != 0) ToggleAutoDecimal();
}

void EntryLine::WriteAutoDec() {
    CurrentSettings().WriteInt("AutoDec", AutoDec ? 1 : 0);
}

void EntryLine::ToggleAutoDecimal() {
    Field().ToggleAutoDecimal();
    CurrentMenuChecks().SetCheck(IDM_AUTO_DECIMAL, AutoDec);
}
