#pragma once
// The Program Manager group "Vantor's Applications", made and removed through
// Program Manager's DDE commands (application and topic "PROGMAN").
#include "framework/Win32.h"

class InstallDialog;

// Makes the group with an item for the installed program and one for its
// installer, each replacing an item of the same name from an earlier
// install. 1 when the group and both items were made; 0 when Program Manager
// did not answer or refused a command (the later commands are then skipped).
int CreateProgramGroup(InstallDialog& dialog);

// Removes the group with its items; 1 when Program Manager did so.
int DeleteProgramGroup(HWND owner);
