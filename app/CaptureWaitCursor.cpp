/*
 * Captures the mouse and shows the system's wait cursor; the value Begin returns must reach End,
 * which puts that cursor back.
 */
#include "app/CaptureWaitCursor.h"

#include "framework/Win32.h"

std::uintptr_t CaptureWaitCursor::Begin(WindowRef window) {
    SetCapture(reinterpret_cast<HWND>(window));
    return reinterpret_cast<std::uintptr_t>(SetCursor(LoadCursorA(nullptr, IDC_WAIT)));
}

void CaptureWaitCursor::End(std::uintptr_t previous) {
    SetCursor(reinterpret_cast<HCURSOR>(previous));
    ReleaseCapture();
}
