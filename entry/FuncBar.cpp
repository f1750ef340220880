/*
 * Passes this bar's fixed values to Panel, whose CreateAt makes the window at `top`.
 */
#include "entry/FuncBar.h"

#include "resources/ids.h"

FuncBar::FuncBar(const WindowBase& mainWindow) : Panel("Functions", IDM_FUNCTIONS, mainWindow) {}

WindowRef FuncBar::Create(int top) { return CreateAt("FUNCBAR", 12, top); }
