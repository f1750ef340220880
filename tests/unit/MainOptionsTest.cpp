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

TEST(MainOptions, SavingWritesTheKeysInOrderWithAsNeededStoredAsMinusOne) {
    RecordingSettings settings;
    MainOptions options;
    options.left = -20;
    options.top = 40;
    options.onTop = true;
    options.syntax = 262;
    options.units = 2425;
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

}  // namespace
