#pragma once
// Pellix's install dialog: the general one plus the calculator's initial
// syntax, read from and written to its settings file.
#include "installer/InstallDialog.h"

class PellixInstallDialog final : public InstallDialog {
public:
    PellixInstallDialog(const char* programName, const char* programFile, int useLoadLine);

    // Also checks the syntax radio button of the settings file's "Syntax"
    // (the calculator syntax when there is none).
    void InitControls(HWND dialog) override;
    // After the general install: "Syntax" from the radio buttons and "Trig"
    // "0" in the settings file.
    int PerformInstall() override;

    // programFile + ".ini", no directory: the calculator's settings file,
    // which Windows keeps in its own directory.
    SimpleString settingsFile;
};
