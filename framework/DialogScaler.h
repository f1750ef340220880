#pragma once
// Lays a dialog that names its own font out at the DPI the program's windows
// are laid out for (ScreenDpi), as its 96-DPI layout scaled by DPI / 96.
// The dialog manager sizes such a dialog from its font's units at that DPI,
// which grow more slowly than the DPI for some faces; this object puts the
// dialog and every control where the template puts them at 96 DPI, in the
// units the font has there, scaled, and gives them the font at its point
// size for the DPI, in a face drawn smoothly and no wider than the 96-DPI
// one scaled. At 96 DPI, and for a template without a font of its own (the
// panels, laid out by their owner), it changes nothing. It owns the font
// while it lives, which must be as long as the dialog.
#include "framework/FontOwner.h"
#include "framework/Win32.h"

class DialogScaler {
public:
    DialogScaler() = default;
    DialogScaler(const DialogScaler&) = delete;
    DialogScaler& operator=(const DialogScaler&) = delete;

    // Lays `dialog`, just made from the template `templateName` of the
    // program's module, out for the current DPI. Called before the dialog's
    // own WM_INITDIALOG handling, so that handling sees the final layout.
    // Nothing happens when the template cannot be read.
    void Apply(HWND dialog, const char* templateName);

private:
    FontOwner font;
};
