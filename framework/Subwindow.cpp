/*
 * Creates a modeless dialog and passes its messages to the object that owns it. The first messages
 * arrive inside CreateDialogA, before Create knows the handle, so Create leaves its object in
 * `creating` and the dispatcher binds the window to it.
 */
#include "framework/Subwindow.h"

#include "framework/AppContext.h"

Subwindow* Subwindow::creating = nullptr;

Subwindow::~Subwindow() { Destroy(); }

LRESULT Subwindow::HandleMessage(UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? 1 : 0; }

HWND Subwindow::Create(HWND owner, const char* templateName) {
    procInstance = &MSW_Subwin_Dispatch;
    creating = this;
    parent = owner;
    templateShown = templateName;
    HWND created = CreateDialogA(AppContext::instance, templateName, owner, procInstance);
    templateShown = nullptr;
    creating = nullptr;
    // Also clears the handle the dispatcher set when the creation fails after the first message.
    handle = created;
    return handle;
}

void Subwindow::Destroy() {
    if (!handle) return;
    if (IsWindow(handle)) DestroyWindow(handle);
    procInstance = nullptr;
    handle = nullptr;
}

INT_PTR CALLBACK Subwindow::MSW_Subwin_Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowBase* target = FindByHandle(window);
    if (!target && creating) {
        creating->handle = window;
        target = creating;
    }
    if (!target) return 0;
    // Runs before the handler, so the handler's WM_INITDIALOG sees the scaled layout.
    if (message == WM_INITDIALOG && creating && target == creating) creating->scaler.Apply(window, creating->templateShown);
    return target->HandleMessage(message, wParam, lParam) ? 1 : 0;
}
