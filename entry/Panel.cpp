#include "entry/Panel.h"

#include "framework/DialogControls.h"
#include "framework/ScaleDialogUnits.h"
#include "framework/ScaledSystemFont.h"
#include "resources/ids.h"

Panel::Panel(const char* key, unsigned command, const WindowBase& owner) : Component(key, command), mainWindow(owner) {}

WindowRef Panel::CreateAt(const char* templateName, int heightUnits, int top) {
    templateShown = templateName;
    unitsHigh = heightUnits;
    Component::handle = reinterpret_cast<WindowRef>(Subwindow::Create(mainWindow.handle, templateName));
    // At 96 DPI the dialog manager's layout is the design; elsewhere its
    // System font units are not in proportion.
    if (HFONT font = ScaledSystemFont::Handle()) PlaceDialogControls(Dialog(), templateName, font);
    Locate();
    Move(top);
    if (Component::handle) ShowWindow(Dialog(), SW_SHOW);
    return Component::handle;
}

void Panel::Locate() {
    x = ScaleDialogUnits(4, 4);
    width = ScaleDialogUnits(108, 4);
    height = ScaleDialogUnits(unitsHigh, 8);
}

void Panel::Rescale() {
    if (!Dialog()) return;
    PlaceDialogControls(Dialog(), templateShown, ScaledSystemFont::Handle());
    Locate();
}

void Panel::Destroy() {
    if (!Component::handle) return;
    Subwindow::Destroy();
    Component::handle = 0;
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND) return 0;
    const LRESULT result = SendMessageA(mainWindow.handle, WM_COMMAND, IDM_KEY_CODE, LOWORD(wParam));
    SetFocus(mainWindow.handle);
    return result;
}

bool Panel::Flash(int id) {
    HWND button = Dialog() ? GetDlgItem(Dialog(), id) : nullptr;
    if (!button) return false;
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    SetFocus(button);
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
    SetFocus(mainWindow.handle);
    return true;
}
