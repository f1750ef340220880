#pragma once
// The number pad: digits, the decimal point, clear, clear entry, backspace,
// the four operators, percent, change of sign, equals and sub-total. The
// decimal point button shows the locale's decimal character and still sends
// '.'.
#include "entry/Panel.h"

class NumPad : public Panel {
public:
    explicit NumPad(const WindowBase& mainWindow);
    WindowRef Create(int top) override;
    // Shows the current decimal character on button 46 (while shown).
    void SetDecimalButtonText();
};
