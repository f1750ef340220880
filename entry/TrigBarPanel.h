#pragma once
// The trigonometry bar: the Deg/Rad pair, the Inv and Hyp check boxes, and
// Sin, Cos, Tan, Pi and Ln. The panel keeps the angle mode and the two
// switches for the whole run; its handler also serves the keyboard commands
// (Alt+D, Alt+R, Alt+I, Alt+Y), which work while the bar is hidden.
#include "entry/Panel.h"
#include "entry/TrigBar.h"
#include "entry/TrigControls.h"

class TrigBarPanel : public Panel, private TrigControls {
public:
    explicit TrigBarPanel(const WindowBase& mainWindow);
    // Shows the angle mode; Inv and Hyp show cleared.
    WindowRef Create(int top) override;
    void Destroy() override;
    // WM_COMMAND 1004, 1005 (angle mode), 1008, 1009 (toggle Inv, Hyp): the
    // switch changes, the focus goes to the main window, result 1. Anything
    // else as every panel.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The angle mode and switches the engine computes with.
    TrigBar& State() { return state; }

private:
    void SelectAngleMode(std::uint16_t id) override;
    void CheckBox(std::uint16_t id, bool checked) override;

    TrigBar state;
};
