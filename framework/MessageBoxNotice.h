#pragma once
// The shell's Notice: real message boxes and beeps.
#include "framework/Notice.h"

class MessageBoxNotice final : public Notice {
public:
    int Show(WindowRef owner, const char* text, const char* caption, unsigned style) override;
    void Beep() override;
};
