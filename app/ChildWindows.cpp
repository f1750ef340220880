/*
 * Treats a WindowRef as an HWND and hands the request straight to Win32.
 */
#include "app/ChildWindows.h"

#include "framework/Win32.h"

namespace {
HWND Handle(WindowRef window) { return reinterpret_cast<HWND>(window); }
}  // namespace

void ChildWindows::Move(WindowRef window, int x, int y, int width, int height) {
    // FALSE leaves out the repaint; MainWindow::Layout invalidates the whole window once its parts
    // are stacked.
    MoveWindow(Handle(window), x, y, width, height, FALSE);
}

bool ChildWindows::Exists(WindowRef window) { return window != 0 && IsWindow(Handle(window)); }

void ChildWindows::Destroy(WindowRef window) { DestroyWindow(Handle(window)); }
