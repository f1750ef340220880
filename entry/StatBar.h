#pragma once
// The statistics bar: average, count, sum and deviation of the selected tape
// lines, and Use, which enters those lines again.
#include "entry/Panel.h"

class StatBar : public Panel {
public:
    explicit StatBar(const WindowBase& mainWindow);
    WindowRef Create(int top) override;
};
