/*
 * Compares, character by character, the three forms a list of tape lines is rendered to: plain
 * text, rich text and a block of ten-byte records. The first tests hand lines straight to
 * RenderTapeLines, in the mode with operators or the one with numbers only. The last two go
 * through a tape's RenderSelection, which works from the selection in the list box and shows a
 * notice when there is none.
 */
#include "tape/TapeRendering.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tape/Tape.h"
#include "tests/unit/fakes/DefaultNumberGlobals.h"
#include "tests/unit/fakes/RecordingNotice.h"
#include "tests/unit/fakes/RecordingSettings.h"
#include "tests/unit/fakes/RecordingTapeHost.h"
#include "tests/unit/fakes/TestTape.h"

namespace {
using Bytes = std::vector<unsigned char>;

// Rich text expected ahead of the first line. Tab positions are in twips, 1440 to the inch:
// right-aligned at 2160 (1.5 inches) for numbers, centred at 2520 (1.75 inches) for operators.
const std::string Header = "{\\rtf1\\ansi \\tqr\\tx2160\\tqc\\tx2520 ";

class TapeRenderingTest : public ::testing::Test {
protected:
    // RenderTapeLines takes bare pointers, so owned keeps the lines alive until the test ends.
    // When the vector grows it moves the unique_ptrs, not the lines, so pointers returned earlier
    // stay valid.
    TapeLine* Line(double value, std::uint16_t op, char symbol = 0, char prefix = ' ') {
        owned.push_back(std::make_unique<TapeLine>(value, op, symbol, prefix));
        return owned.back().get();
    }

    DefaultNumberGlobals numberGlobals;
    std::vector<std::unique_ptr<TapeLine>> owned;
};
}  // namespace

TEST_F(TapeRenderingTest, CopyRendersNumbersWithTheirOperatorColumn) {
    const TapeRendering out = RenderTapeLines({Line(12, '+'), Line(0, 10), Line(5, 'T')}, RenderCopy);
    EXPECT_EQ(out.text, "12\t +\r\n\r\n5\t T\r\n");
    EXPECT_EQ(out.richText, Header + "\\tab 12\\tab  +\\line \\line \\tab 5\\tab  T\\par }");
    // One record precedes those of the lines, so three lines give 40 bytes. A line's record ends
    // in its operator column; a blank prefix is left out there and the symbol takes the first of
    // the two bytes.
    const Bytes block = {
        0, 0, 0, 0, 0, 0, 0x08, 0x40, 0, 0,    //
        0, 0, 0, 0, 0, 0, 0x28, 0x40, '+', 0,  //
        0, 0, 0, 0, 0, 0, 0,    0,    ' ', 0,  //
        0, 0, 0, 0, 0, 0, 0x14, 0x40, 'T', 0,  //
    };
    EXPECT_EQ(out.tapeLines, block);
}

TEST_F(TapeRenderingTest, TwoCharacterOperatorsStayTogether) {
    const TapeRendering out = RenderTapeLines({Line(-1234.5, '+', '%', '+'), Line(3, '+', 'E', '+')}, RenderCopy);
    EXPECT_EQ(out.text, "-1,234.5\t+%\r\n3\t+E\r\n");
    EXPECT_EQ(out.richText, Header + "\\tab -1,234.5\\tab +%\\line \\tab 3\\tab +E\\par }");
    ASSERT_EQ(out.tapeLines.size(), 30u);
    EXPECT_EQ(std::string(out.tapeLines.begin() + 18, out.tapeLines.begin() + 20), "+%");
    EXPECT_EQ(std::string(out.tapeLines.begin() + 28, out.tapeLines.begin() + 30), "+E");
}

TEST_F(TapeRenderingTest, OnlyNumbersDropsOperatorsAndMarksRecordsWithHash) {
    struct Case {
        std::vector<TapeLine*> lines;
        std::string text;
        std::string rich;
    };
    // A lone line gets no line end; with two or more, each line gets one, the last included.
    const Case cases[] = {
        {{Line(1234.5, '+')}, "1,234.5", Header + "\\tab 1,234.5\\par }"},
        {{Line(1, '+'), Line(2, 'T')}, "1\r\n2\r\n", Header + "\\tab 1\\line \\tab 2\\par }"},
        {{Line(0, 10)}, "", Header + "\\par }"},
        {{Line(7, 'x'), Line(0, 32), Line(8, '=')}, "7\r\n\r\n8\r\n", Header + "\\tab 7\\line \\line \\tab 8\\par }"},
    };
    for (const Case& c : cases) {
        const TapeRendering out = RenderTapeLines(c.lines, RenderOnlyNumbers);
        EXPECT_EQ(out.text, c.text);
        EXPECT_EQ(out.richText, c.rich);
        ASSERT_EQ(out.tapeLines.size(), 10 * (c.lines.size() + 1));
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            // The column of line i is at 10 for the leading record, plus 10 * i, plus 8.
            EXPECT_EQ(out.tapeLines[18 + 10 * i], '#');
            EXPECT_EQ(out.tapeLines[19 + 10 * i], 0);
        }
    }
}

TEST_F(TapeRenderingTest, SelectionRendersSelectedLinesInTapeOrder) {
    RecordingNotice notice;
    RecordingSettings settings;
    RecordingTapeHost host;
    TestTape tape{host};
    tape.Create(0);
    for (double value : {1.0, 2.0, 3.0}) tape.Append(std::make_unique<TapeLine>(value, '+', 0, ' '));
    tape.box.Select({0, 2});
    const TapeRendering out = tape.RenderSelection(RenderCopy);
    EXPECT_EQ(out.text, "1\t +\r\n3\t +\r\n");
    EXPECT_TRUE(notice.boxes.empty());
}

TEST_F(TapeRenderingTest, NoSelectionGivesAnEmptyRenderingAndAReminder) {
    RecordingNotice notice;
    RecordingSettings settings;
    RecordingTapeHost host;
    TestTape tape{host};
    tape.Append(std::make_unique<TapeLine>(1, '+', 0, ' '));  // hidden tape: nothing selectable
    const TapeRendering out = tape.RenderSelection(RenderCopy);
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(out.richText, "");
    EXPECT_EQ(out.tapeLines, Bytes(10, 0));
    ASSERT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(notice.boxes[0].text, "No Tape Lines Selected!");
    EXPECT_EQ(notice.boxes[0].caption, "Reminder");
    EXPECT_EQ(notice.boxes[0].style, NoticeStyle::IconInformation);
    EXPECT_EQ(notice.boxes[0].owner, host.mainWindow);
}
