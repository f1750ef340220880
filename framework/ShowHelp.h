#pragma once
// The program's help, in the HTML Help file named after the module (its path
// with the extension ".chm"), shown by the HTML Help viewer. The WinHelp
// commands the callers pass keep their meaning:
// - HELP_CONTEXT opens the topic of context number `data`; a number the
//   file has no topic for opens its contents;
// - HELP_COMMAND opens the help's search (the caller's data is not used);
// - HELP_QUIT closes every help window the program opened;
// - any other command opens the contents.
// A missing help file, a system without the viewer or a file the viewer
// cannot open is told to the user, owner `window`. Returns TRUE when the
// help was shown (or closed).
#include "framework/Win32.h"

BOOL ShowHelp(HWND window, DWORD data, UINT command);
