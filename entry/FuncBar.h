#pragma once
// The functions bar: reciprocal, power, square root, factorial and common
// logarithm.
#include "entry/Panel.h"

class FuncBar : public Panel {
public:
    explicit FuncBar(const WindowBase& mainWindow);
    WindowRef Create(int top) override;
};
