#pragma once
// A button bar stacked in the main window: a modeless child dialog made from
// its own template, 108 dialog units wide at x = 4. A button's control id is
// the key code it stands for: a click sends that code into the main window's
// key path (WM_COMMAND 2000) and the keyboard focus goes straight back to the
// main window. Typing a key makes the matching button flash.
#include "base/Component.h"
#include "framework/Subwindow.h"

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
    // focus back to the main window, and the main window's answer. Anything
    // else: 0.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Draws the button `id` pressed and released once; false when the panel is
    // not shown or has no such button.
    bool Flash(int id);

protected:
    HWND Owner() const { return mainWindow.handle; }
    // The dialog while it exists, or 0.
    HWND Dialog() const { return Subwindow::handle; }

private:
    const WindowBase& mainWindow;
};
