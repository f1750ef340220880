#pragma once
// Lays out the controls of a dialog made from a template without a font of
// its own in the program's dialog base units (AppContext) instead of the
// dialog manager's, which are the System font's and do not grow evenly with
// the DPI.
#include "framework/Win32.h"

// Moves every control of `dialog` to its rectangle in the template
// `templateName` of the program's module and gives it `font` (null: the
// System font). Controls are matched with the template's items in creation
// order by their ids; nothing happens when the template cannot be read.
void PlaceDialogControls(HWND dialog, const char* templateName, HFONT font);
