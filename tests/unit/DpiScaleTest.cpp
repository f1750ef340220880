#include "framework/DpiScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "framework/AppContext.h"
#include "framework/ScaleDialogUnits.h"

namespace {
struct Report {
    const char* system;
    BaseUnits reported;
    int fontHeight;
    int dpi;
    BaseUnits reference;
};

// What the platforms report at each DPI: Wine's System font grows 16, 36 and
// 62 pixels high for 96, 144 and 192 DPI while its dialog width grows
// evenly.
const Report Reports[] = {
    {"Wine at 96", {7, 16}, 16, 96, {7, 16}},   {"Wine at 144", {11, 36}, 24, 144, {7, 16}},
    {"Wine at 192", {14, 62}, 32, 192, {7, 16}}, {"Windows at 96", {8, 16}, 16, 96, {8, 16}},
    {"Windows at 120", {10, 20}, 20, 120, {8, 16}},
};

TEST(DpiScale, TheSystemFontsUnitsAt96DpiAreFoundFromWhatEverySystemReports) {
    for (const Report& report : Reports) {
        const BaseUnits reference = ReferenceBaseUnits(report.reported, report.fontHeight, report.dpi);
        EXPECT_EQ(reference.x, report.reference.x) << report.system;
        EXPECT_EQ(reference.y, report.reference.y) << report.system;
    }
}

// The sizes the windows are made of, in dialog units: the client width, a
// number pad key, the number pad, the entry line and eight tape lines.
struct Size {
    const char* part;
    int units;
    int divisor;
};
const Size Sizes[] = {{"client width", 116, 4}, {"key width", 20, 4}, {"key height", 12, 8},
                      {"number pad", 54, 8},    {"entry line", 12, 8}, {"eight lines", 64, 8}};

class DialogUnitsAtDpi : public ::testing::Test {
protected:
    DialogUnitsAtDpi()
        : savedX(AppContext::baseUnitX), savedY(AppContext::baseUnitY), savedReferenceX(AppContext::referenceUnitX),
          savedReferenceY(AppContext::referenceUnitY), savedDpi(AppContext::unitsDpi) {}
    ~DialogUnitsAtDpi() override {
        AppContext::baseUnitX = savedX;
        AppContext::baseUnitY = savedY;
        AppContext::referenceUnitX = savedReferenceX;
        AppContext::referenceUnitY = savedReferenceY;
        AppContext::unitsDpi = savedDpi;
    }
    // The units as ScreenDpi::Apply sets them for `dpi`.
    void Use(BaseUnits reference, int dpi) {
        const BaseUnits units = BaseUnitsForDpi(reference, dpi);
        AppContext::baseUnitX = static_cast<std::uint16_t>(units.x);
        AppContext::baseUnitY = static_cast<std::uint16_t>(units.y);
        AppContext::referenceUnitX = static_cast<std::uint16_t>(reference.x);
        AppContext::referenceUnitY = static_cast<std::uint16_t>(reference.y);
        AppContext::unitsDpi = dpi;
    }

    std::uint16_t savedX;
    std::uint16_t savedY;
    std::uint16_t savedReferenceX;
    std::uint16_t savedReferenceY;
    int savedDpi;
};

// Every part grows by DPI / 96 in both directions within half a pixel, from
// 100 % to 250 % scaling, and is exactly the 96-DPI size at 96 DPI. Scaled
// from the rounded base units instead, the client width at 120 DPI with
// Wine's 7-pixel unit came out 261 pixels for 254.
TEST_F(DialogUnitsAtDpi, EveryPartGrowsInProportionWithTheDpi) {
    for (const BaseUnits reference : {BaseUnits{7, 16}, BaseUnits{8, 16}}) {
        Use(reference, 96);
        int at96[sizeof Sizes / sizeof Sizes[0]];
        for (std::size_t i = 0; i < sizeof Sizes / sizeof Sizes[0]; ++i)
            at96[i] = ScaleDialogUnits(Sizes[i].units, Sizes[i].divisor);
        for (int dpi : {96, 120, 144, 168, 192, 240}) {
            Use(reference, dpi);
            for (std::size_t i = 0; i < sizeof Sizes / sizeof Sizes[0]; ++i) {
                const int pixels = ScaleDialogUnits(Sizes[i].units, Sizes[i].divisor);
                EXPECT_NEAR(pixels, at96[i] * dpi / 96.0, 0.5) << Sizes[i].part << " at " << dpi;
            }
        }
    }
}

// A dialog's units in a font of its own, as a dialog is laid out at any DPI
// from that font's units at 96 DPI: 8-point MS Sans Serif has 7 x 13 pixel
// units in Wine and 6 x 13 in Windows; the Loan dialog is 232 x 128 units.
TEST(DpiScale, DialogUnitsOfAFontScaleFromItsUnitsAt96Dpi) {
    struct Case {
        int units;
        int unitAt96;
        int divisor;
        int dpi;
        int pixels;
    };
    const Case cases[] = {{232, 7, 4, 96, 406},  {232, 7, 4, 120, 508}, {232, 7, 4, 168, 711}, {232, 7, 4, 192, 812},
                          {128, 13, 8, 96, 208}, {128, 13, 8, 120, 260}, {128, 13, 8, 144, 312}, {14, 13, 8, 96, 23},
                          {232, 6, 4, 120, 435}, {-4, 7, 4, 144, -11},  {10, 7, 0, 120, 0},    {10, 7, 4, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ScaleUnitsForDpi(c.units, c.unitAt96, c.divisor, c.dpi), c.pixels)
            << c.units << " units of " << c.unitAt96 << "/" << c.divisor << " at " << c.dpi;
}

TEST(DpiScale, PixelsScaleRoundedToTheNearestAndStayAt96Dpi) {
    struct Case {
        int pixels;
        int dpi;
        int scaled;
    };
    const Case cases[] = {{7, 96, 7},  {7, 144, 11}, {7, 192, 14}, {16, 144, 24}, {3, 144, 5},
                          {-3, 144, -5}, {1, 120, 1}, {7, 0, 7},    {0, 192, 0}};
    for (const Case& c : cases) EXPECT_EQ(ScaleForDpi(c.pixels, c.dpi), c.scaled) << c.pixels << " at " << c.dpi;
}
}  // namespace
