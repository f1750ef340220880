/*
 * Shows a dialog template full of buttons as a child of the main window and turns their clicks
 * into key codes for it. CreateAt builds, places and names the buttons, and Rescale lays them out
 * again from the same template. Focus goes back to the main window after a click or a flash,
 * unless the button was reached from the keyboard.
 */
#include "entry/Panel.h"

#include <functional>
#include <vector>

#include "entry/KeyboardFocus.h"
#include "entry/PanelButtonTip.h"
#include "framework/AppContext.h"
#include "framework/DialogControls.h"
#include "framework/NamedAccessible.h"
#include "framework/ScaleDialogUnits.h"
#include "framework/ScaledSystemFont.h"
#include "resources/ids.h"

// HandleMessage and Flash leave the focus on this button when it already has it; null means no
// button is to keep it.
HWND KeyboardFocusButton = nullptr;

namespace {
// The main window's accelerator table, whose keys the tips name.
std::vector<AcceleratorKey> ProgramAccelerators() {
    std::vector<AcceleratorKey> keys;
    HACCEL table = LoadAcceleratorsA(AppContext::instance, "PX_MENU");
    // With a null buffer the call returns the number of entries. A table that fails to load counts
    // as 0 and gives an empty list.
    const int count = table ? CopyAcceleratorTableA(table, nullptr, 0) : 0;
    std::vector<ACCEL> entries(static_cast<std::size_t>(count));
    if (count > 0) CopyAcceleratorTableA(table, entries.data(), count);
    for (const ACCEL& entry : entries) keys.push_back({entry.fVirt, entry.key, entry.cmd});
    return keys;
}

// The test is on the window class alone, so check boxes and group boxes count as buttons too.
bool IsButton(HWND control) {
    char name[16] = "";
    GetClassNameA(control, name, sizeof name);
    return lstrcmpiA(name, "Button") == 0;
}
}  // namespace

Panel::Panel(const char* key, unsigned command, const WindowBase& owner) : Component(key, command), mainWindow(owner) {}

WindowRef Panel::CreateAt(const char* templateName, int heightUnits, int top) {
    templateShown = templateName;
    unitsHigh = heightUnits;
    Component::handle = reinterpret_cast<WindowRef>(Subwindow::Create(mainWindow.handle, templateName));
    // At 96 DPI the dialog manager's layout is the design; elsewhere its
    // System font units are not in proportion.
    if (HFONT font = ScaledSystemFont::Handle()) PlaceDialogControls(Dialog(), templateName, font);
    // Needs unitsHigh, which is stored above.
    Locate();
    Move(top);
    if (Component::handle) {
        NameButtons();
        ShowWindow(Dialog(), SW_SHOW);
    }
    return Component::handle;
}

void Panel::NameButtons() {
    const std::vector<AcceleratorKey> accelerators = ProgramAccelerators();
    ForEachButton([&](HWND control, const char* caption, std::uint16_t code) {
        NamedAccessible::Give(control, {PanelButtonName(caption, code, accelerators),
                                        PanelButtonTip(caption, code, accelerators), true});
    });
}

// Visits direct children only; captions are cut at 31 characters.
void Panel::ForEachButton(const std::function<void(HWND, const char*, std::uint16_t)>& visit) const {
    for (HWND control = GetWindow(Dialog(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        if (!IsButton(control)) continue;
        char caption[32] = "";
        GetWindowTextA(control, caption, sizeof caption);
        visit(control, caption, static_cast<std::uint16_t>(GetDlgCtrlID(control)));
    }
}

void Panel::Locate() {
    x = ScaleDialogUnits(4, 4);
    width = ScaleDialogUnits(108, 4);
    height = ScaleDialogUnits(unitsHigh, 8);
}

// Updates the position and size fields but does not move the panel's own window.
void Panel::Rescale() {
    if (!Dialog()) return;
    PlaceDialogControls(Dialog(), templateShown, ScaledSystemFont::Handle());
    Locate();
}

void Panel::Destroy() {
    if (!Component::handle) return;
    tips.Destroy();
    Subwindow::Destroy();
    Component::handle = 0;
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The tips are made when the mouse first comes over the panel, and tried again on later cursor
    // messages while they do not exist.
    if (message == WM_SETCURSOR && !tips.Exists()) MakeTips();
    if (message != WM_COMMAND) return 0;
    const auto sender = reinterpret_cast<HWND>(lParam);
    // Worked out before the command is sent, since handling it can move the focus, as Flash does.
    const bool fromKeyboard = sender && sender == KeyboardFocusButton && GetFocus() == sender;
    const LRESULT result = SendMessageA(mainWindow.handle, WM_COMMAND, IDM_KEY_CODE, LOWORD(wParam));
    if (!fromKeyboard) {
        KeyboardFocusButton = nullptr;
        SetFocus(mainWindow.handle);
    }
    return result;
}

bool Panel::Flash(int id) {
    HWND button = Dialog() ? GetDlgItem(Dialog(), id) : nullptr;
    if (!button) return false;
    const HWND before = GetFocus();
    // BM_SETSTATE changes only the pressed look, so the flash sends no command of its own.
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    SetFocus(button);
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
    // When no window had the focus, before is null and must not match a null KeyboardFocusButton;
    // the main window then gets the focus.
    SetFocus(before && before == KeyboardFocusButton ? before : mainWindow.handle);
    return true;
}

void Panel::MakeTips() {
    if (!Dialog() || !tips.Create(Dialog())) return;
    const std::vector<AcceleratorKey> accelerators = ProgramAccelerators();
    ForEachButton([&](HWND control, const char* caption, std::uint16_t code) {
        tips.Add(control, PanelButtonTip(caption, code, accelerators).c_str());
    });
    // The mouse is already over the panel; its tip need not wait for a move.
    tips.TrackMouse();
}
