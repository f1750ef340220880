#pragma once
// The HTML Help viewer (hhctrl.ocx) is loaded when the program first asks for
// help, not when it starts: a system without the viewer still runs the
// program, and most runs open no help. Once loaded it stays loaded until the
// program ends, since the help windows it makes belong to the program.
#include "framework/Win32.h"

using HtmlHelpFunction = HWND(WINAPI*)(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);

// HtmlHelpA of the viewer, loaded on the first call; null when the system has
// no viewer (later calls do not try again).
HtmlHelpFunction HtmlHelpProcedure();
// HtmlHelpA when an earlier call has loaded the viewer, else null: the viewer
// has then made no window, and nothing is loaded for the asking.
HtmlHelpFunction LoadedHtmlHelpProcedure();
