#pragma once
// The calculator's memory: one value kept for the whole run, and the "M"
// indicator of the memory bar, which shows that the memory was stored into.
// The bar's window attaches its indicator while it is shown; without one the
// memory works the same and nothing is shown.
#include "entry/MemoryIndicator.h"

class MemBar {
public:
    // memory += x; the indicator shows "M".
    void Add(double x);
    // memory = 0; the indicator is blank.
    void Clear();
    // memory = x; the indicator shows "M" (also for 0).
    void Set(double x);

    double Memory() const { return memory; }

    // The window side calls this with its indicator when the bar is created
    // and with null when it is destroyed. The indicator's text is left as the
    // new window has it (blank), whatever the memory holds.
    void AttachIndicator(MemoryIndicator* shown) { indicator = shown; }

private:
    void Show(const char* text);

    double memory = 0.0;
    MemoryIndicator* indicator = nullptr;
};
