#include "app/ScreenFit.h"

#include <gtest/gtest.h>

#include "tape/TapeSettings.h"
#include "tests/unit/fakes/RecordingMenuChecks.h"
#include "tests/unit/fakes/RecordingTapeHost.h"
#include "tests/unit/fakes/TestTape.h"

namespace {
TEST(ScreenFit, OnlyTheTapeGivesUpHeightAndOnlyAsMuchAsTheWindowIsTooTall) {
    struct Case {
        int window;
        int tape;
        int work;
        int fits;
    };
    const Case cases[] = {
        {700, 200, 768, 200},  // fits
        {768, 200, 768, 200},  // exactly
        {800, 200, 768, 168},  // 32 too tall
        {1000, 200, 768, 0},   // not even the tape's fixed part
        {500, 0, 400, 0},      // no tape to take from
    };
    for (const Case& c : cases) EXPECT_EQ(TapeHeightThatFits(c.window, c.tape, c.work), c.fits) << c.window;
}

TEST(ScreenFit, AWindowReachingBelowTheWorkAreaMovesUpButNotAboveItsTop) {
    struct Case {
        int top;
        int height;
        int fitTop;
    };
    // The work area runs from 0 to 1560 (a 1600-pixel screen less a task bar).
    const Case cases[] = {{15, 900, 15}, {700, 860, 700}, {800, 900, 660}, {15, 1700, 0}, {-40, 300, -40}};
    for (const Case& c : cases) EXPECT_EQ(TopThatFits(c.top, c.height, 0, 1560), c.fitTop) << c.top;
}

// A tape of 25 stored lines at 192 DPI (32-pixel lines) in a window whose
// other parts take 1100 pixels: what the window may give the tape is turned
// into whole lines, and the window then fits.
TEST(ScreenFit, TheTapeShowsAsManyWholeLinesAsTheWorkAreaHolds) {
    RecordingMenuChecks checks;
    RecordingTapeHost host;
    TestTape tape(host);
    tape.visible = true;
    tape.visibleLines = 25;
    const TapeFrame frame{32, 8};
    const int others = 1100;
    const int workHeight = 1560;
    const int tapeHeight = TapeLayoutHeight(tape, frame);
    FitTapeToHeight(tape, TapeHeightThatFits(others + tapeHeight, tapeHeight, workHeight), frame);
    EXPECT_EQ(tape.visibleLines, 14);
    EXPECT_LE(others + TapeLayoutHeight(tape, frame), workHeight);
    EXPECT_GT(others + TapeLayoutHeight(tape, frame) + frame.lineHeight, workHeight) << "no whole line is lost";
}
}  // namespace
