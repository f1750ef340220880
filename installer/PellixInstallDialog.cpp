/*
 * Adds the choice of the calculator's syntax to the general install dialog. InitControls turns the
 * stored number into a checked button, and PerformInstall writes the checked button back.
 */
#include "installer/PellixInstallDialog.h"

#include <string>

#include "resources/install_ids.h"

PellixInstallDialog::PellixInstallDialog(const char* programName, const char* programFile, int useLoadLine)
    : InstallDialog(programName, programFile, useLoadLine), settingsFile(programFile) {
    settingsFile.Append(".ini");
}

void PellixInstallDialog::InitControls(HWND dialog) {
    InstallDialog::InitControls(dialog);
    // The stored number is the button's control ID itself, so renumbering the IDs changes what
    // existing settings files mean.
    int syntax = GetPrivateProfileIntA(programName.CStr(), "Syntax", IDC_INST_SYNTAX_CALC, settingsFile.CStr());
    // A value no button shows would leave all three clear.
    if (syntax < IDC_INST_SYNTAX_CALC || syntax > IDC_INST_SYNTAX_RPN) syntax = IDC_INST_SYNTAX_CALC;
    CheckRadioButton(handle, IDC_INST_SYNTAX_CALC, IDC_INST_SYNTAX_RPN, syntax);
}

int PellixInstallDialog::PerformInstall() {
    // A failed general install leaves the settings file untouched.
    if (!InstallDialog::PerformInstall()) return 0;
    // RPN stands unless one of the other two buttons is checked.
    int syntax = IDC_INST_SYNTAX_RPN;
    if (IsDlgButtonChecked(handle, IDC_INST_SYNTAX_CALC) == BST_CHECKED) {
        syntax = IDC_INST_SYNTAX_CALC;
    } else if (IsDlgButtonChecked(handle, IDC_INST_SYNTAX_ADDING) == BST_CHECKED) {
        syntax = IDC_INST_SYNTAX_ADDING;
    }
    WritePrivateProfileStringA(programName.CStr(), "Syntax", std::to_string(syntax).c_str(), settingsFile.CStr());
    WritePrivateProfileStringA(programName.CStr(), "Trig", "0", settingsFile.CStr());
    return 1;
}
