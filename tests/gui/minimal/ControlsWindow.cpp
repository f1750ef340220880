// The smallest program that opens one window, with as many standard child
// controls as the calculator's window holds (its panels' buttons and frames,
// their six dialogs, the tape and the entry line: 60). Start-up measurements
// run it beside the calculator to show what the child windows alone cost
// under Wine, without any of the calculator's own work.
#include <cstdio>

#include "framework/Win32.h"

namespace {
constexpr int ChildCount = 60;
constexpr int Columns = 6;

LRESULT CALLBACK ControlsProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ControlsProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "ControlsWindow";
    if (!RegisterClassA(&windowClass)) return 1;
    HWND window = CreateWindowA("ControlsWindow", "Controls", WS_OVERLAPPEDWINDOW, 15, 15, 240, 420, nullptr,
                                nullptr, instance, nullptr);
    if (!window) return 1;
    for (int n = 0; n < ChildCount; ++n) {
        char caption[8];
        std::snprintf(caption, sizeof caption, "%d", n);
        CreateWindowA("BUTTON", caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 4 + (n % Columns) * 38,
                      4 + (n / Columns) * 36, 34, 24, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + n)),
                      instance, nullptr);
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
