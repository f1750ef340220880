#include "tape/PrintLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// A 300 dpi page 11 inches high with a 50-pixel row and 25-pixel characters.
const PrinterMetrics kLetter300 = {300, 300, 3300, 46, 4, 25};
}  // namespace

TEST(PrintLayout, MetricsFollowThePrinterWithIntegerDivisions) {
    const PrintLayout layout = LayOutPrint({301, 97, 1000, 13, 2, 7}, 0);
    EXPECT_EQ(layout.marginX, 150);
    EXPECT_EQ(layout.marginY, 48);
    EXPECT_EQ(layout.rowHeight, 15);
    EXPECT_EQ(layout.operatorWidth, 21);          // 7 * 12 / 4
    EXPECT_EQ(layout.rightEdge, 189 + 150);       // 7 * 108 / 4 from the margin
    EXPECT_EQ(layout.lastRowTop, 1000 - 15 - 48);
    EXPECT_EQ(layout.nameX, (339 - 150) / 2 + 150);
    EXPECT_EQ(layout.nameY, 48);
    EXPECT_TRUE(layout.rows.empty());
    EXPECT_EQ(layout.pageCount, 1);
}

// The first line sits three rows below the name; later pages start at the
// top margin, and a page takes rows until one starts below 3100.
TEST(PrintLayout, LongTapeBreaksIntoPages) {
    const PrintLayout layout = LayOutPrint(kLetter300, 200);
    ASSERT_EQ(layout.rows.size(), 200u);
    struct Row {
        std::size_t line;
        int page;
        int top;
    } expected[] = {
        {0, 0, 300},  {1, 0, 350},  {57, 0, 3150}, {58, 1, 150}, {59, 1, 200},
        {118, 1, 3150}, {119, 2, 150}, {180, 3, 150}, {199, 3, 1100},
    };
    for (const Row& row : expected) {
        EXPECT_EQ(layout.rows[row.line].page, row.page) << "line " << row.line;
        EXPECT_EQ(layout.rows[row.line].top, row.top) << "line " << row.line;
    }
    EXPECT_EQ(layout.pageCount, 4);
}

// A page too short for the first row still prints every line, one a page.
TEST(PrintLayout, PageShorterThanARowGivesEachLineItsOwnPage) {
    const PrintLayout layout = LayOutPrint({300, 300, 200, 46, 4, 25}, 3);
    ASSERT_EQ(layout.rows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(layout.rows[i].page, int(i) + 1);
        EXPECT_EQ(layout.rows[i].top, 150);
    }
    EXPECT_EQ(layout.pageCount, 4);
}

TEST(PrintLayout, DocumentNameIsTheTitleOrUntitled) {
    EXPECT_STREQ(PrintDocumentName("BUDGET.PX"), "BUDGET.PX");
    EXPECT_STREQ(PrintDocumentName(""), "Untitled Tape");
    EXPECT_STREQ(PrintDocumentName(nullptr), "Untitled Tape");
}
