#pragma once
// The trigonometry state: the angle mode (degrees or radians) and the Inv and
// Hyp switches, and the sine, cosine and tangent computed under them. The
// state lives for the whole run; the bar's window attaches its switches while
// it is shown, and every change works without them as well.
#include <cstdint>

#include "entry/TrigControls.h"

namespace TrigId {
constexpr std::uint16_t Sin = 1001;
constexpr std::uint16_t Cos = 1002;
constexpr std::uint16_t Tan = 1003;
constexpr std::uint16_t Degrees = 1004;
constexpr std::uint16_t Radians = 1005;
constexpr std::uint16_t Pi = 1006;
constexpr std::uint16_t Ln = 1007;
constexpr std::uint16_t Inv = 1008;
constexpr std::uint16_t Hyp = 1009;
}  // namespace TrigId

class TrigBar {
public:
    // The switch commands 1004 (Deg), 1005 (Rad), 1008 (toggle Inv) and
    // 1009 (toggle Hyp); false for any other id.
    bool Command(std::uint16_t id);

    // Sine, cosine or tangent (`id` 1001..1003) of x under the switches:
    // Inv gives the inverse function, Hyp the hyperbolic one, and degrees
    // apply unless Hyp is set. Both switches are cleared afterwards. A value
    // outside a function's domain gives NaN or an infinity.
    double Compute(double x, std::uint16_t id);
    // The Inv switch, cleared as it is taken (Log and Ln use it once).
    bool TakeInverse();
    // Clears Inv (which 0 or 1008) and Hyp (which 0 or 1009) when they are set.
    void ResetInvHyp(std::uint16_t which);

    std::uint16_t AngleMode() const { return angleMode; }
    bool Inverse() const { return inv; }
    bool Hyperbolic() const { return hyp; }

    // The window side calls this with its switches when the bar is created
    // (the radio button of the angle mode is selected then; new check boxes
    // start cleared) and with null when it is destroyed.
    void AttachControls(TrigControls* shown);

private:
    double InverseFunction(double x, std::uint16_t id) const;
    double DirectFunction(double x, std::uint16_t id) const;

    bool hyp = false;
    bool inv = false;
    std::uint16_t angleMode = TrigId::Degrees;
    TrigControls* controls = nullptr;
};
