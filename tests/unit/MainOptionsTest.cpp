/*
 * Checks the way of the main window's options from the settings to MainOptions and back, and the
 * functions that replace stored numbers nothing offers. RecordingSettings stands in for the
 * settings store: a test fills its values before reading, or compares its writes after saving.
 * Reading leaves numbers as they are stored, and the Normal functions bring them into range
 * separately.
 */
#include "app/MainOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/unit/fakes/RecordingSettings.h"

namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;

TEST(MainOptions, WithNoSettingsTheDefaultsApply) {
    RecordingSettings settings;

    const MainOptions options = ReadMainOptions();

    EXPECT_EQ(options.left, 15);
    EXPECT_EQ(options.top, 15);
    EXPECT_FALSE(options.onTop);
    EXPECT_TRUE(options.tips);
    EXPECT_EQ(options.syntax, 261);
    EXPECT_EQ(options.units, 241);
    EXPECT_EQ(options.decimals, 100);
    EXPECT_TRUE(options.redNegatives);
}

TEST(MainOptions, StoredValuesAreReadUnderTheirKeys) {
    RecordingSettings settings;
    settings.values = {{"Left", "-20"}, {"Top", "40"},  {"OnTop", "1"},      {"Tips", "0"},
                       {"Syntax", "263"}, {"Units", "2423"}, {"Decimals", "-1"}, {"RedNegs", "0"}};

    const MainOptions options = ReadMainOptions();

    EXPECT_EQ(options.left, -20);
    EXPECT_EQ(options.top, 40);
    EXPECT_TRUE(options.onTop);
    EXPECT_FALSE(options.tips);
    EXPECT_EQ(options.syntax, 263);
    EXPECT_EQ(options.units, 2423);
    EXPECT_EQ(options.decimals, -1);
    EXPECT_FALSE(options.redNegatives);
}

// The whole list is compared, so an extra key, a missing one or another order fails. Tips is not
// among the keys written.
TEST(MainOptions, SavingWritesTheKeysInOrderWithAsNeededStoredAsMinusOne) {
    RecordingSettings settings;
    MainOptions options;
    options.left = -20;
    options.top = 40;
    options.onTop = true;
    options.syntax = 262;
    options.units = 2425;
    // 100 is also what reading gives without a Decimals key; it goes out as "-1".
    options.decimals = 100;
    options.redNegatives = false;

    WriteMainOptions(options);

    EXPECT_EQ(settings.writes, (Writes{{"Left", "-20"},
                                       {"Top", "40"},
                                       {"OnTop", "1"},
                                       {"Syntax", "262"},
                                       {"RedNegs", "0"},
                                       {"Decimals", "-1"},
                                       {"Units", "2425"}}));
}

// One stored number and what each of the three functions makes of it.
struct NormalCase {
    int stored;
    int decimals;
    int syntax;
    int units;
};

// Test lists and failures name a case by the stored value.
void PrintTo(const NormalCase& c, std::ostream* out) { *out << "stored " << c.stored; }

class MainOptionsNormal : public ::testing::TestWithParam<NormalCase> {};

// Each number goes through all three functions, so a value that is valid for one option must still
// fall back in the others: 262 stays as syntax but gives decimals -1 and units 241.
TEST_P(MainOptionsNormal, ValuesNoMenuOffersFallBackToTheDefaults) {
    const NormalCase& c = GetParam();
    EXPECT_EQ(NormalDecimals(c.stored), c.decimals);
    EXPECT_EQ(NormalSyntax(c.stored), c.syntax);
    EXPECT_EQ(NormalUnits(c.stored), c.units);
}

// The cases sit on both sides of the limits: decimals 4 stays and 5 becomes -1, syntax 263 stays
// and 264 becomes 261, units 2425 stays and 2426 becomes 241.
INSTANTIATE_TEST_SUITE_P(Stored, MainOptionsNormal,
                         ::testing::Values(NormalCase{0, 0, 261, 241}, NormalCase{4, 4, 261, 241},
                                           NormalCase{5, -1, 261, 241}, NormalCase{-1, -1, 261, 241},
                                           NormalCase{100, -1, 261, 241}, NormalCase{262, -1, 262, 241},
                                           NormalCase{263, -1, 263, 241}, NormalCase{264, -1, 261, 241},
                                           NormalCase{2421, -1, 261, 2421}, NormalCase{2425, -1, 261, 2425},
                                           NormalCase{2426, -1, 261, 241}, NormalCase{242, -1, 261, 241}));

}  // namespace
