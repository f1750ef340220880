#pragma once
// Windows help on the program's own help file (the module's path with the
// extension ".HLP"). HELP_COMMAND opens the help search on that file.
#include "framework/Win32.h"

BOOL ShowHelp(HWND window, DWORD data, UINT command);
