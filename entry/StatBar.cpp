/*
 * Names the statistics panel's template and height; Panel does the rest.
 */
#include "entry/StatBar.h"

#include "resources/ids.h"

StatBar::StatBar(const WindowBase& mainWindow) : Panel("Statistics", IDM_STATISTICS, mainWindow) {}

WindowRef StatBar::Create(int top) { return CreateAt("STATBAR", 12, top); }
