// The installer's entry point: the application context, the main dialog and
// the message loop, which hands the dialog its keyboard messages.
#include "framework/InitApplication.h"
#include "installer/PellixInstaller.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR, int) {
    InitApplication(instance, previousInstance);
    PellixInstaller mainDialog;
    if (!mainDialog.Create()) return 1;

    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(mainDialog.handle, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
