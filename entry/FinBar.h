#pragma once
// The financial bar: Loan, Pmt, Inv, Fund and Dflt, which open the financial
// calculators.
#include "entry/Panel.h"

class FinBar : public Panel {
public:
    explicit FinBar(const WindowBase& mainWindow);
    WindowRef Create(int top) override;
};
