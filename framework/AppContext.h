#pragma once
// The program's context, one set per executable: module handles, dialog base
// units, and the texts every part uses for names (module directory and name,
// application name and title, tape file extension, settings file name).
// InitApplication fills it first thing at start-up; the texts are empty
// before and are released when the program ends.
#include "framework/SimpleString.h"

#include <cstdint>

// The module instance handle. Declared without the Win32 headers so the
// portable core can carry it; in the shell this is exactly HINSTANCE.
struct HINSTANCE__;
using ModuleHandle = HINSTANCE__*;

struct AppContext {
    // Passed to every resource, dialog and window call.
    static ModuleHandle instance;
    // Another copy of the program that is running, or null.
    static ModuleHandle previousInstance;
    // The dialog base units at the DPI the windows are laid out for
    // (ScreenDpi): at 96 DPI the low and high word of GetDialogBaseUnits.
    static std::uint16_t baseUnitX;
    static std::uint16_t baseUnitY;
    // The 96-DPI units that baseUnitX and baseUnitY were scaled from and
    // the DPI they were scaled to; 0 while the units are the system's own.
    // Sizes in dialog units scale from these exactly, as the rounded base
    // units would put a window up to a sixteenth out of proportion.
    static std::uint16_t referenceUnitX;
    static std::uint16_t referenceUnitY;
    static int unitsDpi;
    // Directory of the executable with its trailing backslash (C:\PELLIX\).
    static SimpleString ModuleDirectory;
    // File name of the executable, cut at its last dot (PELLIX).
    static SimpleString ModuleName;
    // String resource 1: window class name and settings section.
    static SimpleString AppName;
    // String resource 2: the title shown in captions.
    static SimpleString AppTitle;
    // String resource 3: default extension of tape files.
    static SimpleString FileExtension;
    // ModuleName + ".ini", no directory: Windows keeps it in its own directory.
    static SimpleString ProfileFile;

    // The name of the help's files beside the executable, without extension:
    // ModuleName, unless a program shows another program's help (the
    // installer shows the calculator's).
    static SimpleString HelpName;

    // Sets ModuleDirectory, ModuleName, HelpName and ProfileFile from the
    // executable's full name.
    static void SetModulePath(const char* modulePath);
    // The program's help file: ModuleDirectory, HelpName and ".chm".
    static SimpleString HelpFile();
};
