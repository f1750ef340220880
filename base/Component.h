#pragma once
// A part stacked in the main window (the tape, the panels, the entry line): its
// rectangle in the main window's client area, the settings key of its visible
// flag and the menu command that shows and hides it. The derived parts create
// their windows; the base moves and destroys them and keeps the flag. Hiding a
// part destroys its windows but never its data.
#include "framework/Notice.h"

class Component {
public:
    // visible starts clear; key (may be null: no setting) and command (0: no
    // menu item) are kept as given.
    Component(const char* key, unsigned command);

    // Creates the part's windows with their top at `top`, sets x, y, width and
    // height, and returns the outermost window.
    virtual WindowRef Create(int top) = 0;
    // Stores `top` as y and moves the outermost window there (no repaint).
    virtual void Move(int top);
    // Destroys the outermost window when it still exists; handle becomes 0.
    virtual void Destroy();

    // One step of the main window's layout. Visible: advances `top` by `gap`
    // vertical dialog units, creates the windows (or moves them when they
    // exist), advances `top` by the height and sets gap to 3. Hidden with
    // windows: destroys them, leaving top and gap alone.
    void Place(int& top, int& gap);
    // visible = the key's setting (default 1); checks the menu item when set.
    void ReadSettings();
    // Stores visible under the key as "%d".
    void WriteSettings();
    // Flips visible and sets the menu item's check mark to match.
    void Toggle();

    WindowRef handle = 0;  // the outermost window, 0 while not shown
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    const char* key;
    unsigned command;
    bool visible = false;

protected:
    ~Component() = default;
};
