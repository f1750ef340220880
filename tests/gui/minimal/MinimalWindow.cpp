// The smallest program that opens one window: a class, one overlapped window
// with a menu-less caption, shown and painted, and the message loop. Start-up
// measurements compare the calculator against it, so it does no more than any
// Win32 program has to do before its first window is on the screen. A number
// on the command line adds that many standard push buttons to the window, so
// that the same measurement shows what child controls alone cost; the word
// "frame" after it gives the window the calculator's class icon and main
// menu, so that the frame's own cost shows as well.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/Win32.h"

namespace {
constexpr int Columns = 6;

LRESULT CALLBACK MinimalProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        TextOutA(dc, 4, 4, "Minimal", 7);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void AddButtons(HWND window, HINSTANCE instance, int count) {
    for (int n = 0; n < count; ++n) {
        char caption[12];
        std::snprintf(caption, sizeof caption, "%d", n);
        CreateWindowA("BUTTON", caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 4 + (n % Columns) * 38,
                      24 + (n / Columns) * 36, 34, 24, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + n)),
                      instance, nullptr);
    }
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = MinimalProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "MinimalWindow";
    if (std::strstr(commandLine, "frame")) {
        windowClass.hIcon = LoadIconA(instance, "APP_ICON");
        windowClass.lpszMenuName = "PX_MENU";
    }
    if (!RegisterClassA(&windowClass)) return 1;
    HWND window = CreateWindowA("MinimalWindow", "Minimal", WS_OVERLAPPEDWINDOW, 15, 15, 240, 420, nullptr,
                                nullptr, instance, nullptr);
    if (!window) return 1;
    AddButtons(window, instance, std::atoi(commandLine));
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
