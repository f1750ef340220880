/*
 * Checks how TrigBar turns an angle mode and the Inv and Hyp switches, set through Command, into
 * the result of the next Compute. Compute uses the switches up, while the angle mode stays for
 * later calls. A recording set of controls, where attached, shows whether the display follows the
 * bar's own state. The table cases cover the arithmetic; the tests after them cover bad input,
 * partial clearing and work without controls.
 */
#include "entry/TrigBar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fakes/RecordingTrigControls.h"

namespace {
struct TrigCase {
    std::uint16_t mode;
    bool inv;
    bool hyp;
    std::uint16_t id;
    double x;
    double expected;
};

// Test lists and failures name a case as it is keyed: "inv sin 0.5 in degrees".
void PrintTo(const TrigCase& c, std::ostream* out) {
    // Indexing by distance from Sin needs the ids of Sin, Cos and Tan to be consecutive and in
    // this order.
    static const char* const functions[] = {"sin", "cos", "tan"};
    *out << (c.inv ? "inv " : "") << (c.hyp ? "hyp " : "") << functions[c.id - TrigId::Sin] << ' ' << c.x
         << (c.mode == TrigId::Degrees ? " in degrees" : " in radians");
}

class TrigBarCompute : public ::testing::TestWithParam<TrigCase> {};
}  // namespace

TEST_P(TrigBarCompute, AppliesModeAndSwitchesThenClearsThem) {
    const TrigCase& c = GetParam();
    TrigBar trig;
    RecordingTrigControls controls;
    trig.AttachControls(&controls);
    trig.Command(c.mode);
    if (c.inv) trig.Command(TrigId::Inv);
    if (c.hyp) trig.Command(TrigId::Hyp);

    // The switch checks below depend on this call having run, since it is what clears them. For
    // inv sin 0.5 in degrees, the arcsine is about 0.5236 radians, returned as 30.
    EXPECT_NEAR(trig.Compute(c.x, c.id), c.expected, 1e-12);
    EXPECT_FALSE(trig.Inverse());
    EXPECT_FALSE(trig.Hyperbolic());
    EXPECT_FALSE(controls.inv);
    EXPECT_FALSE(controls.hyp);
    EXPECT_EQ(trig.AngleMode(), c.mode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrigBarCompute,
    ::testing::Values(TrigCase{TrigId::Degrees, false, false, TrigId::Sin, 30, 0.5},
                      TrigCase{TrigId::Degrees, true, false, TrigId::Sin, 0.5, 30},
                      TrigCase{TrigId::Degrees, false, false, TrigId::Cos, 60, 0.5},
                      TrigCase{TrigId::Degrees, true, false, TrigId::Tan, 1, 45},
                      TrigCase{TrigId::Radians, false, false, TrigId::Sin, M_PI / 2, 1},
                      TrigCase{TrigId::Radians, true, false, TrigId::Cos, 0, M_PI / 2},
                      // Hyp ignores the angle mode.
                      TrigCase{TrigId::Degrees, false, true, TrigId::Sin, 1, std::sinh(1.0)},
                      TrigCase{TrigId::Degrees, false, true, TrigId::Cos, 1, std::cosh(1.0)},
                      TrigCase{TrigId::Degrees, false, true, TrigId::Tan, 1, std::tanh(1.0)},
                      TrigCase{TrigId::Degrees, true, true, TrigId::Sin, std::sinh(2.0), 2},
                      TrigCase{TrigId::Degrees, true, true, TrigId::Cos, std::cosh(2.0), 2},
                      TrigCase{TrigId::Degrees, true, true, TrigId::Tan, std::tanh(0.5), 0.5}));

TEST(TrigBar, OutOfDomainGivesNonFinite) {
    TrigBar trig;
    trig.Command(TrigId::Inv);
    EXPECT_TRUE(std::isnan(trig.Compute(2, TrigId::Sin)));
    // Inv is sent again because the Compute above consumed it. The inverse hyperbolic tangent of 1
    // is infinite, not NaN, hence the wider isfinite check.
    trig.Command(TrigId::Inv);
    trig.Command(TrigId::Hyp);
    EXPECT_FALSE(std::isfinite(trig.Compute(1, TrigId::Tan)));
}

TEST(TrigBar, TakeInverseClearsOnlyInv) {
    TrigBar trig;
    RecordingTrigControls controls;
    trig.AttachControls(&controls);
    trig.Command(TrigId::Inv);
    trig.Command(TrigId::Hyp);
    EXPECT_TRUE(controls.inv);

    EXPECT_TRUE(trig.TakeInverse());
    EXPECT_FALSE(controls.inv);
    EXPECT_TRUE(trig.Hyperbolic());
    EXPECT_TRUE(controls.hyp);
    // The first call already took the switch, so a second one finds it off.
    EXPECT_FALSE(trig.TakeInverse());
}

TEST(TrigBar, ResetInvHypClearsTheNamedSwitch) {
    TrigBar trig;
    trig.Command(TrigId::Inv);
    trig.Command(TrigId::Hyp);
    trig.ResetInvHyp(TrigId::Hyp);
    EXPECT_TRUE(trig.Inverse());
    EXPECT_FALSE(trig.Hyperbolic());
    // Hyp goes back on so that the reset with 0 has both switches to clear.
    trig.Command(TrigId::Hyp);
    trig.ResetInvHyp(0);
    EXPECT_FALSE(trig.Inverse());
    EXPECT_FALSE(trig.Hyperbolic());
}

TEST(TrigBar, SwitchesChangeWhileHiddenAndShowOnAttach) {
    TrigBar trig;
    EXPECT_EQ(trig.AngleMode(), TrigId::Degrees);
    trig.Command(TrigId::Radians);
    trig.Command(TrigId::Inv);  // keyboard command with the bar hidden
    EXPECT_FALSE(trig.Command(TrigId::Sin));

    RecordingTrigControls controls;
    trig.AttachControls(&controls);
    EXPECT_EQ(controls.angleMode, TrigId::Radians);
    EXPECT_TRUE(trig.Inverse());
    // The arcsine of 1 in radians proves that mode and Inv both survived the Sin command and the
    // attach; degrees would give 90, and plain sine about 0.84.
    EXPECT_NEAR(trig.Compute(1, TrigId::Sin), M_PI / 2, 1e-15);
}
