#pragma once
// The panel button that the keyboard's focus cycle (Tab, Shift+Tab) last
// moved the focus to, or null: a press of that button by Space, or a key
// that flashes a button, leaves the focus on it instead of handing it to the
// main window, so that the user stays where the keyboard took them.
#include "framework/Win32.h"

extern HWND KeyboardFocusButton;
