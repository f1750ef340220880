#pragma once
// The calculator's main window. For now it is the bare window: its class is
// registered, it opens at its stored position and ends the program when it
// is closed.
#include "framework/Window.h"

class MainWindow final : public Window {
public:
    MainWindow() = default;
    ~MainWindow();

    // Creates the (hidden) main window; 0 when it could not be created.
    HWND Create();
    // Registers the class `AppName` once, unless another copy already did.
    const char* ClassName() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};
