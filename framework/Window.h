#pragma once
// An object that owns a window created from a registered class, or a
// standard control it has taken over. Window::MSW_Win_Dispatch is the window
// procedure of such classes, and the replacement procedure of a taken-over
// control: it hands every message to the object whose window it is. Messages
// sent while CreateWindow runs find no object yet (the handle is stored when
// CreateWindow returns) and get the default treatment.
//
// Taking over a control: create it, store its handle, install
// MSW_Win_Dispatch with SetWindowLongPtrA(GWLP_WNDPROC) and keep the previous
// procedure; HandleMessage passes what it does not use on with
// CallWindowProcA, and at WM_DESTROY puts the previous procedure back before
// passing the message on.
#include "framework/WindowBase.h"

class Window : public WindowBase {
public:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override = 0;
    // The window class to create (registered on first use when needed), or
    // null when it is not available.
    virtual const char* ClassName() = 0;

    // CreateWindow with the class of ClassName(); reports a failure with
    // "Could not create window" and returns 0.
    HWND Create(const char* title, DWORD style, int x, int y, int width, int height, HWND parentWindow,
                HMENU menu);
    // Destroys the window unless Windows already did; the handle becomes 0.
    void Destroy();
    void Show(int command);

    static LRESULT CALLBACK MSW_Win_Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    Window() = default;
    ~Window() = default;
};
