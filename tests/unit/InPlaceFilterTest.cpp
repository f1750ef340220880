/*
 * Checks which keys an in-place edit takes: a sign is judged by the caret and the selection, any
 * other character by a list of allowed ones. Edit stands in for the edit control: it lays text out
 * in an invented font and builds the SignContext the filter works on. The caret is given only as a
 * pixel position, so the first test checks the walk back to a character count, and the second
 * judges signs by contexts built the same way.
 */
#include "entry/InPlaceFilter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Digits 6 pixels wide, everything else 4; the text ends at x = 100.
struct Edit {
    // One width for each of the 256 values of an unsigned char, so a lookup by character stays in
    // range.
    explicit Edit(const char* shown) : text(shown), widths(256, 4) {
        for (char c = '0'; c <= '9'; ++c) widths[static_cast<unsigned char>(c)] = 6;
    }
    int WidthOf(std::size_t count) const {
        int width = 0;
        for (std::size_t i = 0; i < count; ++i) width += widths[static_cast<unsigned char>(text[i])];
        return width;
    }
    // The caret after `charsLeft` characters, with the selection collapsed there
    // unless one is given.
    SignContext CaretAfter(std::size_t charsLeft, std::size_t selStart, std::size_t selEnd) const {
        // The text is right-aligned, so the caret is placed back from x = 100 by the width to its
        // right. For "12.5e3", 32 pixels wide, the caret after two characters is at 100 - (32 -
        // 12) = 80.
        const int caretX = 100 - (WidthOf(std::strlen(text)) - WidthOf(charsLeft));
        return {text, std::strlen(text), selStart, selEnd, caretX, 100, widths.data()};
    }
    SignContext CaretAfter(std::size_t charsLeft) const { return CaretAfter(charsLeft, charsLeft, charsLeft); }

    const char* text;
    std::vector<int> widths;
};

}  // namespace

TEST(InPlaceFilter, CaretWalkCountsTheCharactersLeftOfTheCaret) {
    const Edit edit("12.5e3");
    for (std::size_t left = 0; left <= 6; ++left)
        EXPECT_EQ(CharsLeftOfCaret(edit.CaretAfter(left)), left) << "caret after " << left;
}

TEST(InPlaceFilter, SignGoesInFrontAfterAnExponentOrOverTheWholeText) {
    const Edit edit("12.5e3");
    struct Case {
        SignContext at;
        bool accepted;
        const char* where;
    };
    const Case cases[] = {
        {edit.CaretAfter(0), true, "in front of the text"},
        {edit.CaretAfter(5), true, "right after the exponent letter"},
        {edit.CaretAfter(2), false, "inside the digits"},
        {edit.CaretAfter(6), false, "at the end"},
        {edit.CaretAfter(6, 0, 6), true, "whole text selected"},
        {edit.CaretAfter(6, 2, 6), false, "part of the text selected"},
    };
    for (const Case& c : cases) EXPECT_EQ(AcceptsSign(c.at), c.accepted) << c.where;

    const Edit upper("1E");
    EXPECT_TRUE(AcceptsSign(upper.CaretAfter(2)));
    const Edit empty("");
    EXPECT_TRUE(AcceptsSign(empty.CaretAfter(0)));
}

TEST(InPlaceFilter, OtherCharactersPassWhenTheyBelongToNumbers) {
    const char numberChars[] = "0123456789eE+-:,.";
    for (char c : std::string("09eE:,.")) EXPECT_TRUE(IsNumberChar(c, numberChars)) << c;
    for (char c : std::string("x=a /")) EXPECT_FALSE(IsNumberChar(c, numberChars)) << c;
    // The list's own terminator must not count as a member, though a plain strchr would find it.
    EXPECT_FALSE(IsNumberChar('\0', numberChars));
}
