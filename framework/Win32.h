#pragma once
// The one way shell code includes the Win32 API. <windows.h> defines function
// names such as GetFileTitle or CopyFile as macros for their A/W forms; the
// core's classes use some of those names for their own operations, so the
// macros that collide are removed here and the shell calls the ...A
// functions by their full names (all text is ANSI).
#ifndef STRICT
#define STRICT
#endif
#include <windows.h>
#include <commdlg.h>

#undef GetFileTitle
#undef CopyFile
#undef DeleteFile
#undef GetCurrentTime
