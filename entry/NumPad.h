#pragma once
// The number pad: digits, the decimal point, clear, clear entry, backspace,
// the four operators, percent, change of sign, equals and sub-total. The
// decimal point button shows the locale's decimal character and still sends
// '.'. The change-of-sign key's "+/-" is wider than the other short keys'
// captions; it is drawn smaller, so that it keeps as much room to its
// button's edges as they do, at every DPI.
#include "entry/Panel.h"
#include "framework/FontOwner.h"

class NumPad : public Panel {
public:
    explicit NumPad(const WindowBase& mainWindow);
    WindowRef Create(int top) override;
    // Shows the current decimal character on button 46 (while shown).
    void SetDecimalButtonText();
    // Panel's Rescale, and the change-of-sign key's caption fitted again.
    void Rescale() override;

private:
    // Gives the change-of-sign key the panel's font, or a smaller one of the
    // same look where "+/-" would have less room to its button's edges than
    // the closest-fitting caption of a key as wide.
    void FitSignKey();

    FontOwner signFont;
};
