#pragma once
// The common dialog library (comdlg32) is loaded when a program first asks
// for one of its dialogs, not when the program starts: under Wine, loading it
// and the libraries it pulls in costs about 20 ms of every start, and most
// runs open no dialog. The library then stays loaded until the program ends.
#include "framework/Win32.h"

// The procedure `name` of the library, or null when it cannot be loaded.
FARPROC CommonDialogProcedure(const char* name);

// The same, typed: CommonDialog<decltype(&GetOpenFileNameA)>("GetOpenFileNameA").
template <typename Function>
Function CommonDialog(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(CommonDialogProcedure(name)));
}
