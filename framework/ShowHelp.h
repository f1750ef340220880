#pragma once
// The program's help: the HTML Help file named after the module (its path
// with the extension ".chm"), or the pages it is compiled from, installed
// beside it with its project (the path with ".hhp"), in the desktop's web
// browser. The "Help Viewer" setting of the program's profile chooses (see
// ChooseHelpViewer): under Wine the browser, whose pages Wine's own viewer
// cannot show; elsewhere the HTML Help viewer. The WinHelp commands the
// callers pass keep their meaning:
// - HELP_CONTEXT opens the topic of context number `data`; a number the
//   help has no topic for opens its contents;
// - HELP_PARTIALKEY opens the index;
// - HELP_COMMAND opens the help's search (the caller's data is not used);
//   in the browser, the index, whose words the browser's Find searches;
// - HELP_QUIT closes every help window the program opened;
// - any other command (HELP_CONTENTS, HELP_FINDER) opens the contents.
// A missing help file or page, a system without the viewer, a file the
// viewer cannot open or no browser to start is told to the user, owner
// `window`; the browser's message says where the pages are. Returns TRUE
// when the help was shown (or closed).
#include "framework/Win32.h"

BOOL ShowHelp(HWND window, DWORD data, UINT command);
