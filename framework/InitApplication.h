#pragma once
// Start-up of either program: fills AppContext from the module and its string
// resources 1 to 3, and routes the core's message boxes and file dialogs to
// the real ones.
#include "framework/Win32.h"

void InitApplication(HINSTANCE instance, HINSTANCE previousInstance);
