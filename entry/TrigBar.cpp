/*
 * Holds the angle mode and the Inv and Hyp switches and computes the functions under them. Command
 * changes a field first and then copies it to the attached controls, so the fields, not the check
 * boxes, decide what Compute does. Inv and Hyp serve one calculation: Compute clears both,
 * TakeInverse only Inv.
 */
#include "entry/TrigBar.h"

#include <cmath>

namespace {
constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double RadiansPerDegree = 0.017453292519943295;
}  // namespace

bool TrigBar::Command(std::uint16_t id) {
    switch (id) {
    case TrigId::Degrees:
    case TrigId::Radians:
        angleMode = id;
        if (controls) controls->SelectAngleMode(id);
        return true;
    case TrigId::Inv:
        inv = !inv;
        if (controls) controls->CheckBox(TrigId::Inv, inv);
        return true;
    case TrigId::Hyp:
        hyp = !hyp;
        if (controls) controls->CheckBox(TrigId::Hyp, hyp);
        return true;
    default:
        return false;
    }
}

double TrigBar::Compute(double x, std::uint16_t id) {
    // Computed before the reset, because both helpers read inv and hyp.
    const double result = inv ? InverseFunction(x, id) : DirectFunction(x, id);
    ResetInvHyp(0);
    return result;
}

double TrigBar::InverseFunction(double x, std::uint16_t id) const {
    double result = x;
    switch (id) {
    case TrigId::Sin:
        // The inverse hyperbolic functions are written out as logarithms.
        result = hyp ? std::log(x + std::pow(x * x + 1.0, 0.5)) : std::asin(x);
        break;
    case TrigId::Cos:
        result = hyp ? std::log(x + std::pow(x * x - 1.0, 0.5)) : std::acos(x);
        break;
    case TrigId::Tan:
        result = hyp ? std::log((1.0 + x) / (1.0 - x)) / 2.0 : std::atan(x);
        break;
    }
    // An angle comes out in radians and is converted last: asin(0.5) is 0.5236, shown as 30
    // degrees. Hyperbolic results are not angles.
    if (!hyp && angleMode == TrigId::Degrees) result *= DegreesPerRadian;
    return result;
}

double TrigBar::DirectFunction(double x, std::uint16_t id) const {
    // Here the angle is the input, so it is converted first: 30 becomes 0.5236.
    if (!hyp && angleMode == TrigId::Degrees) x *= RadiansPerDegree;
    switch (id) {
    case TrigId::Sin: return hyp ? std::sinh(x) : std::sin(x);
    case TrigId::Cos: return hyp ? std::cosh(x) : std::cos(x);
    case TrigId::Tan: return hyp ? std::tanh(x) : std::tan(x);
    default: return x;
    }
}

bool TrigBar::TakeInverse() {
    // Saved first, since the reset clears it.
    const bool taken = inv;
    ResetInvHyp(TrigId::Inv);
    return taken;
}

void TrigBar::ResetInvHyp(std::uint16_t which) {
    if (inv && (which == 0 || which == TrigId::Inv)) {
        if (controls) controls->CheckBox(TrigId::Inv, false);
        inv = false;
    }
    if (hyp && (which == 0 || which == TrigId::Hyp)) {
        if (controls) controls->CheckBox(TrigId::Hyp, false);
        hyp = false;
    }
}

void TrigBar::AttachControls(TrigControls* shown) {
    controls = shown;
    if (controls) controls->SelectAngleMode(angleMode);
}
