#pragma once
// The memory bar: MS, MR, MC and M+, and the "M" indicator in its frame. The
// panel keeps the calculator's memory for the whole run; the indicator starts
// blank whenever the bar is shown again, whatever the memory holds.
#include "entry/MemBar.h"
#include "entry/MemoryIndicator.h"
#include "entry/Panel.h"

class MemBarPanel : public Panel, private MemoryIndicator {
public:
    explicit MemBarPanel(const WindowBase& mainWindow);
    WindowRef Create(int top) override;
    void Destroy() override;

    // The memory the engine stores into and recalls from.
    MemBar& Memory() { return memory; }

private:
    void ShowIndicator(const char* text) override;

    MemBar memory;
    HWND indicator = nullptr;
};
