#pragma once
// The shell's ComponentWindows: the real windows of the main window's parts.
#include "base/ComponentWindows.h"

class ChildWindows final : public ComponentWindows {
public:
    void Move(WindowRef window, int x, int y, int width, int height) override;
    bool Exists(WindowRef window) override;
    void Destroy(WindowRef window) override;
};
