/*
 * Ties the trigonometry state to its window: commands reach the state, which calls back to set the
 * buttons.
 */
#include "entry/TrigBarPanel.h"

#include "resources/ids.h"

TrigBarPanel::TrigBarPanel(const WindowBase& mainWindow) : Panel("Trig", IDM_TRIGONOMETRY, mainWindow) {}

WindowRef TrigBarPanel::Create(int top) {
    const WindowRef created = CreateAt("TRIGBAR", 23, top);
    // Attached only when a dialog exists to receive the calls.
    if (Dialog()) state.AttachControls(this);
    return created;
}

void TrigBarPanel::Destroy() {
    // Detached first, so the state has no controls once the dialog goes.
    state.AttachControls(nullptr);
    Panel::Destroy();
}

LRESULT TrigBarPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Other ids, such as Sin, make Command return false and go on to Panel.
    if (message == WM_COMMAND && state.Command(LOWORD(wParam))) {
        SetFocus(Owner());
        return 1;
    }
    return Panel::HandleMessage(message, wParam, lParam);
}

void TrigBarPanel::SelectAngleMode(std::uint16_t id) {
    CheckRadioButton(Dialog(), IDC_TRIG_DEG, IDC_TRIG_RAD, id);
}

void TrigBarPanel::CheckBox(std::uint16_t id, bool checked) {
    CheckDlgButton(Dialog(), id, checked ? BST_CHECKED : BST_UNCHECKED);
}
