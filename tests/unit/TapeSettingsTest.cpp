/*
 * Covers how the tape's visibility, line count and exit style are read from and written to the
 * settings, and how the tape is fitted to a given height. Reading replaces values out of range
 * with defaults and keeps menu check 211 in step with the visibility. Fitting rounds down to whole
 * lines and shows or hides the tape as a result.
 */
#include "tape/TapeSettings.h"

#include <gtest/gtest.h>

#include "tests/unit/fakes/RecordingMenuChecks.h"
#include "tests/unit/fakes/RecordingSettings.h"
#include "tests/unit/fakes/RecordingTapeHost.h"
#include "tests/unit/fakes/TestTape.h"

namespace {
class TapeSettingsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so host and the other fakes exist before
    // the tape is constructed on it.
    TapeSettingsTest() : tape(host) {}

    RecordingSettings settings;
    RecordingMenuChecks checks;
    RecordingTapeHost host;
    TestTape tape;
    // One line is 13 pixels; the gap and borders below the list take 7.
    const TapeFrame frame{13, 7};
};
}  // namespace

TEST_F(TapeSettingsTest, WithoutSettingsTheTapeIsShownWithEightLinesAndAsks) {
    ReadTapeSettings(tape);
    EXPECT_TRUE(tape.visible);
    EXPECT_TRUE(checks.IsChecked(211));
    EXPECT_EQ(tape.visibleLines, 8);
    EXPECT_EQ(tape.exitStyle, 2);
}

TEST_F(TapeSettingsTest, StoredValuesInRangeAreReadAsTheyAreAndWrittenBack) {
    settings.values = {{"History", "0"}, {"HistLines", "40"}, {"Exit Style", "1"}};
    ReadTapeSettings(tape);
    EXPECT_FALSE(tape.visible);
    EXPECT_FALSE(checks.IsChecked(211));
    EXPECT_EQ(tape.visibleLines, 40);
    EXPECT_EQ(tape.exitStyle, 1);

    // Drops anything recorded so far, so that the comparison below sees only what
    // WriteTapeSettings writes, in its order.
    settings.writes.clear();
    tape.visible = true;
    tape.visibleLines = 12;
    tape.exitStyle = 0;
    WriteTapeSettings(tape);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"History", "1"}, {"HistLines", "12"}, {"Exit Style", "0"}, {"Show Notes", "1"}};
    EXPECT_EQ(settings.writes, expected);
}

TEST_F(TapeSettingsTest, ValuesNoDialogOrResizeCouldWriteGiveTheDefaults) {
    struct Case {
        const char* lines;
        const char* exitStyle;
        int expectedLines;
        int expectedExitStyle;
    };
    // The first three cases are out of range in both values; the last two sit on the limits, 1 and
    // 300 lines and exit styles 0 and 2.
    for (const Case& c : {Case{"0", "3", 8, 2}, Case{"-4", "-1", 8, 2}, Case{"301", "65535", 8, 2},
                          Case{"300", "0", 300, 0}, Case{"1", "2", 1, 2}}) {
        settings.values = {{"HistLines", c.lines}, {"Exit Style", c.exitStyle}};
        ReadTapeSettings(tape);
        EXPECT_EQ(tape.visibleLines, c.expectedLines) << c.lines;
        EXPECT_EQ(tape.exitStyle, c.expectedExitStyle) << c.exitStyle;
    }
}

TEST_F(TapeSettingsTest, FittingKeepsWholeLinesAndHidesTheTapeWhenNoneFits) {
    tape.visible = true;
    // 58 pixels less 7 leave 51, which is three lines of 13 and 12 pixels over; the result is the
    // 46 pixels used.
    EXPECT_EQ(FitTapeToHeight(tape, 7 + 3 * 13 + 12, frame), 7 + 3 * 13);
    EXPECT_EQ(tape.visibleLines, 3);
    EXPECT_EQ(TapeLayoutHeight(tape, frame), 7 + 3 * 13);

    EXPECT_EQ(FitTapeToHeight(tape, 7 + 12, frame), 0);
    EXPECT_FALSE(tape.visible);
    EXPECT_FALSE(checks.IsChecked(211));
    EXPECT_EQ(TapeLayoutHeight(tape, frame), 0);
    EXPECT_EQ(tape.visibleLines, 3) << "the last count that fitted is kept";

    EXPECT_EQ(FitTapeToHeight(tape, 7 + 13, frame), 7 + 13);
    EXPECT_TRUE(tape.visible);
    EXPECT_TRUE(checks.IsChecked(211));
    EXPECT_EQ(tape.visibleLines, 1);
}
