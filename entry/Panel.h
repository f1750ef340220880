#pragma once
// A button bar stacked in the main window: a modeless child dialog made from
// its own template, 108 dialog units wide at x = 4. A button's control id is
// the key code it stands for: a click sends that code into the main window's
// key path (WM_COMMAND 2000) and the keyboard focus goes straight back to the
// main window, except from a button that Tab brought the focus to
// (KeyboardFocusButton), which keeps it. Typing a key makes the matching button flash. Each button has
// a tooltip with its name and its keys (see PanelButtonTip), made when the
// mouse first comes over the panel, and an accessible name that says the
// same to a screen reader (PanelButtonName).
#include <cstdint>
#include <functional>

#include "base/Component.h"
#include "framework/Subwindow.h"
#include "framework/ToolTip.h"

class Panel : public Component, public Subwindow {
public:
    // `mainWindow` owns the panel's dialog and receives its key codes.
    Panel(const char* key, unsigned command, const WindowBase& mainWindow);

    // Makes the dialog of `templateName` at `top` (pixels), `heightUnits`
    // vertical dialog units high, and shows it. Returns it, or 0 when it
    // could not be made (the panel's rectangle is set all the same).
    WindowRef CreateAt(const char* templateName, int heightUnits, int top);
    // Destroys the dialog while it exists.
    void Destroy() override;
    // Any WM_COMMAND: the control id as a key code to the main window, the
    // focus back to the main window (unless the keyboard's focus is on the
    // button), and the main window's answer. The first
    // WM_SETCURSOR makes the buttons' tooltips. Anything else: 0.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Draws the button `id` pressed and released once; false when the panel is
    // not shown or has no such button. The focus then goes to the main window,
    // or back to the button that the keyboard's focus is on.
    bool Flash(int id);
    // After a change of the dialog base units: lays the shown dialog's
    // controls out again in the new units and font and takes the panel's new
    // size; the next layout moves it into place.
    virtual void Rescale();

protected:
    HWND Owner() const { return mainWindow.handle; }
    // The dialog while it exists, or 0.
    HWND Dialog() const { return Subwindow::handle; }
    // After a caption changed: the tips are made again, with the captions as
    // they are then, when the mouse next comes over the panel.
    void ForgetTips() { tips.Destroy(); }

private:
    // x, width and height from the dialog base units.
    void Locate();

    void MakeTips();
    // Gives each button the accessible name and description of its tip.
    void NameButtons();
    // Calls `visit` with each of the panel's buttons, its caption and its key
    // code (the control id).
    void ForEachButton(const std::function<void(HWND, const char*, std::uint16_t)>& visit) const;

    const WindowBase& mainWindow;
    // The template and height of the dialog last made.
    const char* templateShown = nullptr;
    int unitsHigh = 0;
    ToolTip tips;
};
