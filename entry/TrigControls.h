#pragma once
// The trigonometry bar's switches as the trigonometry state needs them: the
// Deg/Rad radio pair and the Inv and Hyp check boxes. The bar's window
// implements it while the bar is shown.
#include <cstdint>

class TrigControls {
public:
    // Selects the radio button `id` (1004 Deg or 1005 Rad) of the pair.
    virtual void SelectAngleMode(std::uint16_t id) = 0;
    // Ticks or clears the check box `id` (1008 Inv or 1009 Hyp).
    virtual void CheckBox(std::uint16_t id, bool checked) = 0;

protected:
    ~TrigControls() = default;
};
