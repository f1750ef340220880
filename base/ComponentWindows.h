#pragma once
// What a part of the main window needs done to its windows once the shell has
// created them: moving and destroying them. The shell answers with
// MoveWindow/IsWindow/DestroyWindow; unit tests with a recording fake.
#include "framework/Notice.h"

class ComponentWindows {
public:
    // MoveWindow(window, x, y, width, height) without repainting.
    virtual void Move(WindowRef window, int x, int y, int width, int height) = 0;
    // IsWindow: the window still exists.
    virtual bool Exists(WindowRef window) = 0;
    // DestroyWindow.
    virtual void Destroy(WindowRef window) = 0;

protected:
    ~ComponentWindows() = default;
};

// Installed by the program's entry point (or a test fixture). Until then no
// window exists and nothing is moved.
ComponentWindows& CurrentComponentWindows();
void SetCurrentComponentWindows(ComponentWindows* windows);
