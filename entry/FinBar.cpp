/*
 * Hands Panel this bar's own names and numbers; Panel's CreateAt does the window work.
 */
#include "entry/FinBar.h"

#include "resources/ids.h"

FinBar::FinBar(const WindowBase& mainWindow) : Panel("Finance", IDM_FINANCE, mainWindow) {}

WindowRef FinBar::Create(int top) { return CreateAt("FINBAR", 12, top); }
