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
    DialogUnitsAtDpi() : savedX(AppContext::baseUnitX), savedY(AppContext::baseUnitY) {}
    ~DialogUnitsAtDpi() override {
        AppContext::baseUnitX = savedX;
        AppContext::baseUnitY = savedY;
    }
    void Use(BaseUnits units) {
        AppContext::baseUnitX = static_cast<std::uint16_t>(units.x);
        AppContext::baseUnitY = static_cast<std::uint16_t>(units.y);
    }

    std::uint16_t savedX;
    std::uint16_t savedY;
};

// Every part grows by DPI / 96 in both directions, within 10 %, from 100 %
// to 250 % scaling, and is exactly the 96-DPI size at 96 DPI.
TEST_F(DialogUnitsAtDpi, EveryPartGrowsInProportionWithTheDpi) {
    for (const BaseUnits reference : {BaseUnits{7, 16}, BaseUnits{8, 16}}) {
        Use(reference);
        int at96[sizeof Sizes / sizeof Sizes[0]];
        for (std::size_t i = 0; i < sizeof Sizes / sizeof Sizes[0]; ++i)
            at96[i] = ScaleDialogUnits(Sizes[i].units, Sizes[i].divisor);
        for (int dpi : {96, 120, 144, 168, 192, 240}) {
            Use(BaseUnitsForDpi(reference, dpi));
            const double scale = dpi / 96.0;
            for (std::size_t i = 0; i < sizeof Sizes / sizeof Sizes[0]; ++i) {
                const int pixels = ScaleDialogUnits(Sizes[i].units, Sizes[i].divisor);
                if (dpi == 96)
                    EXPECT_EQ(pixels, at96[i]) << Sizes[i].part;
                else
                    EXPECT_NEAR(pixels / (at96[i] * scale), 1.0, 0.1) << Sizes[i].part << " at " << dpi;
            }
        }
    }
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
