/*
 * Looks procedures up by name in one comdlg32 holder, made on the first call.
 */
#include "framework/CommonDialogLibrary.h"

#include "framework/LoadedLibrary.h"

FARPROC CommonDialogProcedure(const char* name) {
    static const LoadedLibrary library("comdlg32.dll");
    return library.Procedure<FARPROC>(name);
}
