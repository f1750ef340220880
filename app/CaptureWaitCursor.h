#pragma once
// The shell's WaitCursor: the mouse captured by the window and the hourglass
// shown while a long file or printer operation runs.
#include "tape/WaitCursor.h"

class CaptureWaitCursor final : public WaitCursor {
public:
    std::uintptr_t Begin(WindowRef window) override;
    void End(std::uintptr_t previous) override;
};
