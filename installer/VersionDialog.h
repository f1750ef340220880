#pragma once
// "WINVER_DLG": the choice between the 16-bit and the 32-bit build of the
// program, stored in the install dialog's use32 flag.
#include "framework/Dialog.h"

class VersionDialog final : public Dialog {
public:
    // While *use32 is 1 the system is tested: it stays 1 on Windows 95 and
    // later (version 4, or 3.95 as 16-bit programs are told) and on Windows
    // NT (a system32 directory), and becomes 0 otherwise. `has16Bit`: the
    // source holds the 16-bit build, so it can be chosen.
    VersionDialog(int* use32, bool has16Bit);

    // WM_INITDIALOG: each build's button enabled when it can be chosen, the
    // 32-bit one checked while *use32 is 1. OK stores the choice in *use32
    // and ends with 1; Cancel ends with 0; Help shows "WINVER_HELP_DLG".
    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
    // F1, as the Help button: the help dialog on the choice of executable.
    void ShowDialogHelp() override;

    int* use32;
    bool has16Bit;
};
