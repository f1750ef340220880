#pragma once
// A modal dialog object, alive for one Run. The running dialogs form a stack
// (each remembers the one that was innermost when it started), and the
// dialog procedure hands every message to the innermost one, also messages
// of an outer dialog's window while an inner one runs: the handle argument
// tells them apart. Not a WindowBase and never in the registry.
#include "framework/DialogScaler.h"
#include "framework/Win32.h"

class Dialog {
public:
    Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    ~Dialog() = default;

    // WM_INITDIALOG stores the handle and returns 1; OK (1) and Cancel (2)
    // end the dialog with their id; anything else returns 0.
    virtual LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    // Runs the dialog of the template, laid out for the DPI the program's
    // windows are laid out for (DialogScaler); returns what its handler
    // passed to EndDialog, or -1 when it could not be created.
    INT_PTR Run(const char* templateName, HWND ownerWindow);

    // F1 in the dialog (WM_HELP): opens topic helpContext of the program's
    // help; with none, does nothing. A dialog whose help is elsewhere shows it.
    virtual void ShowDialogHelp();

    static INT_PTR CALLBACK MSW_Dlg_Dispatch(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // The dialog procedure while Run runs (Win32 calls it directly).
    DLGPROC procInstance = nullptr;
    // The innermost dialog when this one started; innermost again when it ends.
    Dialog* outer = nullptr;
    // The template given to Run, while it runs.
    const char* templateShown = nullptr;
    // Lays the dialog out for the DPI before its WM_INITDIALOG handling.
    DialogScaler scaler;

public:
    HWND owner = nullptr;   // owner window given to Run
    HWND handle = nullptr;  // the dialog's window, stored at WM_INITDIALOG
    DWORD helpContext = 0;  // the topic F1 opens; 0: none

private:
    static Dialog* top;
};
