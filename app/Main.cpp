#include "app/MainWindow.h"
#include "framework/InitApplication.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR, int showCommand) {
    InitApplication(instance, previousInstance);
    MainWindow mainWindow;
    // The framework has said why; a program without its window has nothing to do.
    if (!mainWindow.Create()) return 1;
    mainWindow.Show(showCommand);

    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
