#pragma once
// An object that owns a modeless dialog made from a template. The dialog is
// bound to its object at its first message, while CreateDialog runs, so the
// handler sees WM_INITDIALOG with the handle already set.
#include "framework/DialogScaler.h"
#include "framework/WindowBase.h"

class Subwindow : public WindowBase {
public:
    Subwindow() = default;
    // Destroys the dialog when it still exists.
    ~Subwindow();

    // WM_INITDIALOG: 1 (the dialog manager sets the focus); anything else: 0.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // CreateDialog from the template; returns the dialog or 0 (no message).
    // A template with a font of its own is laid out for the DPI the
    // program's windows are laid out for (DialogScaler) before the
    // handler's WM_INITDIALOG.
    HWND Create(HWND owner, const char* templateName);
    // Destroys the dialog unless Windows already did; the handle becomes 0.
    void Destroy();

    static INT_PTR CALLBACK MSW_Subwin_Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // The dialog procedure given to CreateDialog. Win32 calls procedures
    // directly, so the "instance" is the procedure itself.
    DLGPROC procInstance = nullptr;
    // The template given to Create, while CreateDialog runs.
    const char* templateShown = nullptr;
    DialogScaler scaler;

    // The object whose Create is inside CreateDialog.
    static Subwindow* creating;
};
