#pragma once
// The one way shell code includes the Win32 API. <windows.h> defines function
// names such as GetFileTitle or CopyFile as macros for their A/W forms; the
// core's classes use some of those names for their own operations, so the
// macros that collide are removed here and the shell calls the ...A
// functions by their full names. Text is ANSI, except names of files and
// folders, which are UTF-8 and reach the ...W functions through
// framework/WideText.h.
#ifndef STRICT
#define STRICT
#endif
#include <windows.h>
#include <commdlg.h>

#undef GetFileTitle
#undef CopyFile
#undef DeleteFile
#undef GetCurrentTime
