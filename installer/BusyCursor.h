#pragma once
// While it lives: the mouse captured by a window and the wait cursor shown,
// for the install's long steps. Both are restored when it ends.
#include "framework/Win32.h"

class BusyCursor {
public:
    explicit BusyCursor(HWND window) : previous(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) { SetCapture(window); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor() {
        ReleaseCapture();
        SetCursor(previous);
    }

private:
    HCURSOR previous;
};
