/*
 * Checks how a tape line looks: the ink its number gets, whether it shows a number, and where the
 * number and operator columns fall. The lines are built by hand and passed straight to the
 * functions, so no engine or tape takes part.
 */
#include "tape/TapeLineLook.h"

#include <gtest/gtest.h>

TEST(TapeLineLook, InkFollowsSignOperatorAndSyntax) {
    struct Case {
        double value;
        std::uint16_t op;
        char symbol;
        char prefix;
        bool redNegatives;
        bool addingMachine;
        TapeInk ink;
        const char* what;
    };
    // Red needs redNegatives, but '#' comes first: -5 with red on is still dark yellow. The -%
    // line stays unchanged although its operator is '-' and the syntax is an adding machine.
    const Case cases[] = {
        {-5, '+', 0, ' ', true, false, TapeInk::Red, "negative, negatives red"},
        {-5, '+', 0, ' ', false, false, TapeInk::Unchanged, "negative, negatives not red"},
        {5, '-', 0, ' ', true, true, TapeInk::Red, "adding machine subtraction"},
        {5, '-', 0, ' ', true, false, TapeInk::Unchanged, "calculator subtraction"},
        {5, '-', '%', '-', true, true, TapeInk::Unchanged, "adding machine -% line"},
        {5, '-', 0, ' ', false, true, TapeInk::Unchanged, "adding machine subtraction, not red"},
        {-5, '#', 0, ' ', true, false, TapeInk::DarkYellow, "negative number-only line"},
        {5, '#', 0, ' ', false, true, TapeInk::DarkYellow, "number-only line"},
        {5, 'T', 0, ' ', true, true, TapeInk::Unchanged, "positive total"},
    };
    for (const Case& c : cases) {
        const TapeLine line(c.value, c.op, c.symbol, c.prefix);
        EXPECT_EQ(InkFor(line, c.redNegatives, c.addingMachine), c.ink) << c.what;
    }
}

TEST(TapeLineLook, BlankLinesShowNothingAndColumnsSplitAtTheOperatorColumn) {
    EXPECT_FALSE(ShowsNumber(TapeLine(0, TapeOpBlank, 0, ' ')));
    EXPECT_FALSE(ShowsNumber(TapeLine(0, TapeOpBreak, ' ', ' ')));
    EXPECT_TRUE(ShowsNumber(TapeLine(0, '+', 0, ' ')));

    // Numbers end at 200 - 23 = 177. The operator is centred in the remaining 23, at 177 + 11 =
    // 188 in whole numbers.
    const TapeColumns columns = ColumnsFor(200, 23);
    EXPECT_EQ(columns.numberRight, 177);
    EXPECT_EQ(columns.operatorCentre, 188);
}
