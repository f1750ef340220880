/*
 * Runs modal dialogs through DialogBoxA and routes their messages to objects. Run pushes its
 * object on the stack headed by top, blocks until the dialog has ended, then pops it. Meanwhile
 * the dispatch procedure scales the dialog at WM_INITDIALOG, answers F1 and passes the other
 * messages to HandleMessage.
 */
#include "framework/Dialog.h"

#include "framework/AppContext.h"
#include "framework/Notice.h"
#include "framework/ShowHelp.h"

Dialog* Dialog::top = nullptr;

LRESULT Dialog::HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        handle = dialog;
        return 1;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(handle, LOWORD(wParam));
        return 1;
    }
    return 0;
}

void Dialog::ShowDialogHelp() {
    if (helpContext) ShowHelp(handle, helpContext, HELP_CONTEXT);
}

INT_PTR Dialog::Run(const char* templateName, HWND ownerWindow) {
    // If A is running when B starts, B keeps A in outer and makes it innermost again once its own
    // DialogBoxA returns.
    outer = top;
    top = this;
    owner = ownerWindow;
    procInstance = &MSW_Dlg_Dispatch;
    templateShown = templateName;
    const INT_PTR result = DialogBoxA(AppContext::instance, templateName, ownerWindow, procInstance);
    templateShown = nullptr;
    procInstance = nullptr;
    top = outer;
    return result;
}

INT_PTR CALLBACK Dialog::MSW_Dlg_Dispatch(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!top) {
        CurrentNotice().Show(0, "Dialog::MSW_Dlg_Dispatch -- No dialogs active", nullptr, NoticeStyle::IconWarning);
        return 0;
    }
    if (message == WM_INITDIALOG) top->scaler.Apply(dialog, top->templateShown);
    // F1 reaches the dialog from the control that has the focus, whatever
    // the dialog's own handler does with other messages.
    if (message == WM_HELP) {
        top->ShowDialogHelp();
        return 1;
    }
    // A nonzero answer is folded to 1, so a handler's exact LRESULT does not reach Windows.
    return top->HandleMessage(dialog, message, wParam, lParam) ? 1 : 0;
}
