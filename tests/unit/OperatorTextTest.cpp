/*
 * Checks how text typed into an operator column is taken: which characters end the edit, and what
 * the column and its code become. Each table case builds a fresh column, commits the typed text
 * under a syntax number, then compares text, code and result. The result is true when the column
 * changed and false when it was left alone.
 */
#include "entry/OperatorText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

OperatorColumn Column(const char* text, std::uint16_t code) {
    OperatorColumn column{};
    std::strcpy(column.text, text);
    column.code = code;
    return column;
}

}  // namespace

TEST(OperatorText, OperatorKeysEndTheEdit) {
    // The std::string ends the loop before the literal's closing NUL, which a range-for over the
    // bare literal would visit too. NUL is therefore checked on its own below.
    for (char c : std::string("+-x*/%^=sLPIFDNSTE# ")) EXPECT_TRUE(IsOperatorKey(c)) << c;
    for (char c : std::string("0a.tp\b")) EXPECT_FALSE(IsOperatorKey(c)) << c;
    EXPECT_FALSE(IsOperatorKey('\0'));
}

TEST(OperatorText, TypedTextBecomesTheColumnAndTheCode) {
    struct Case {
        const char* before;
        std::uint16_t beforeCode;
        const char* typed;
        std::uint16_t syntax;
        const char* after;
        std::uint16_t afterCode;
    };
    // The code follows the first operator character, so "x=" under 263 shows "xE" but stores 'x'.
    // A single operator is padded in front to two characters.
    const Case cases[] = {
        {" +", '+', "-", 261, " -", '-'},
        {" +", '+', "*", 261, " x", 'x'},
        {" +", '+', "s", 261, " S", 's'},
        {" +", '+', "S", 261, " S", 's'},
        {" +", '+', "E", 263, " E", '='},
        {" +", '+', "t", 261, " T", 'T'},
        {" +", '+', " ", 261, "  ", ' '},
        {" +", '+', " +%", 262, "+%", '+'},   // three characters: the leading space goes
        {" +", '+', "-%", 262, "-%", '-'},
        {" +", '+', "-%", 261, " -", '-'},   // only the adding machine keeps "-%"
        {" +", '+', "x=", 263, "xE", 'x'},   // RPN reads '=' as 'E'
        {" +", '+', "xE", 261, " x", 'x'},
        {" x", 'x', "+x", 261, " +", '+'},
    };
    for (const Case& c : cases) {
        OperatorColumn column = Column(c.before, c.beforeCode);
        EXPECT_TRUE(CommitOperatorText(c.typed, column, c.syntax)) << c.typed;
        EXPECT_STREQ(column.text, c.after) << c.typed;
        EXPECT_EQ(column.code, c.afterCode) << c.typed;
    }
}

TEST(OperatorText, RetypingTheSameOperatorOrEmptyingTheFieldChangesNothing) {
    struct Case {
        const char* before;
        std::uint16_t code;
        const char* typed;
    };
    // Both blank columns look alike and differ only in their code, so the code check is what shows
    // that 27 did not become 32.
    const Case cases[] = {
        {" +", '+', " +"}, {" +", '+', "+"}, {" +", '+', ""},
        {"  ", 27, " "},  // a break line given a space stays a break line
        {"  ", 32, " "},
    };
    for (const Case& c : cases) {
        OperatorColumn column = Column(c.before, c.code);
        EXPECT_FALSE(CommitOperatorText(c.typed, column, 261)) << '"' << c.typed << '"';
        EXPECT_STREQ(column.text, c.before);
        EXPECT_EQ(column.code, c.code);
    }
}
