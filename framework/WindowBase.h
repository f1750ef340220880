#pragma once
// Base of the objects that own a window (Window) or a modeless dialog
// (Subwindow). Every live object is in one list, the window registry, newest
// first, so that a window procedure can find the object of a window handle.
// Like every framework class it has no virtual destructor: objects are
// destroyed as what they are.
#include "framework/Win32.h"

class WindowBase {
public:
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // The newest live object whose window is `handle`, or null.
    static WindowBase* FindByHandle(HWND handle);

protected:
    // Links the object at the head of the registry; it has no window yet.
    WindowBase();
    // Unlinks the object; its window, if any, is not touched.
    ~WindowBase();

private:
    WindowBase* next = nullptr;  // constructed earlier (toward the tail)
    WindowBase* prev = nullptr;  // constructed later (toward the head)

public:
    HWND parent = nullptr;  // owner or parent given to Create
    HWND handle = nullptr;  // the object's window while it exists

private:
    static WindowBase* head;
};
