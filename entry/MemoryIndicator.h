#pragma once
// The memory bar's "M" indicator as the memory needs it: show a text ("M" or
// nothing). The memory bar's window implements it while the bar is shown.
class MemoryIndicator {
public:
    virtual void ShowIndicator(const char* text) = 0;

protected:
    ~MemoryIndicator() = default;
};
