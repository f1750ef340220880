/*
 * Creates, shows and destroys the window of an object and routes its messages. The handle stored
 * by Create is what lets MSW_Win_Dispatch find the object through the registry.
 */
#include "framework/Window.h"

#include "framework/AppContext.h"
#include "framework/Notice.h"

HWND Window::Create(const char* title, DWORD style, int x, int y, int width, int height, HWND parentWindow,
                    HMENU menu) {
    parent = parentWindow;
    const char* className = ClassName();
    // A null class name skips creation and ends in the same notice as a failed one.
    handle = className ? CreateWindowA(className, title, style, x, y, width, height, parentWindow, menu,
                                       AppContext::instance, nullptr)
                       : nullptr;
    if (!handle) {
        CurrentNotice().Show(reinterpret_cast<WindowRef>(parentWindow), "Could not create window", nullptr,
                             NoticeStyle::IconWarning);
    }
    return handle;
}

void Window::Destroy() {
    if (!handle) return;
    if (IsWindow(handle)) DestroyWindow(handle);
    // Cleared only after DestroyWindow, so that messages sent during destruction, such as
    // WM_DESTROY, still reach the object.
    handle = nullptr;
}

void Window::Show(int command) {
    ShowWindow(handle, command);
    UpdateWindow(handle);
}

LRESULT CALLBACK Window::MSW_Win_Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (WindowBase* object = FindByHandle(window)) return object->HandleMessage(message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}
