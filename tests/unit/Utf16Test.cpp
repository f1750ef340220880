// The conversion place between the program's UTF-8 names and the system's
// UTF-16 ones: every valid text goes there and back unchanged, and every
// invalid one is refused instead of being turned into some other name.
#include <gtest/gtest.h>

#include <string>

#include "framework/Utf16.h"

namespace {
TEST(Utf16Test, ValidTextsGoThereAndBackUnchanged) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"C:\\TAPES\\A.PX", u"C:\\TAPES\\A.PX"},
        {u8"Łódź.px", u"\u0141\u00F3d\u017A.px"},
        {u8"Lódz.px", u"L\u00F3dz.px"},
        {u8"Plzeň.px", u"Plze\u0148.px"},
        {u8"Ωμέγα", u"\u03A9\u03BC\u03AD\u03B3\u03B1"},
        {u8"C:\\Программы\\Pellix", u"C:\\\u041F\u0440\u043E\u0433\u0440\u0430\u043C\u043C\u044B\\Pellix"},
        {u8"報告.px", u"\u5831\u544A.px"},
        {u8"\U0001F600", u"\xD83D\xDE00"},              // past the basic plane: a surrogate pair
        {u8"\u007F\u0080\u07FF\u0800\uFFFF", u"\u007F\u0080\u07FF\u0800\uFFFF"},  // each length's edges
        {u8"\U00010000\U0010FFFF", u"\xD800\xDC00\xDBFF\xDFFF"},
    };
    for (const Case& c : cases) {
        std::u16string wide;
        ASSERT_TRUE(Utf8ToUtf16(c.utf8, wide)) << c.utf8;
        EXPECT_EQ(wide, c.utf16) << c.utf8;
        std::string back;
        ASSERT_TRUE(Utf16ToUtf8(wide.data(), wide.size(), back)) << c.utf8;
        EXPECT_EQ(back, c.utf8);
        EXPECT_EQ(Utf16Length(c.utf8), c.utf16.size()) << c.utf8;
        EXPECT_TRUE(IsUtf8(c.utf8));
    }
}

TEST(Utf16Test, InvalidUtf8IsRefusedNotGuessed) {
    const char* cases[] = {
        "\xC5\xF3" "dz.px",    // Latin-2 bytes of a name
        "\xE9t\xE9",            // Latin-1 bytes
        "\x80",                 // a continuation byte alone
        "\xC3",                 // a lead byte cut off at the end
        "\xE2\x82",             // a three-byte sequence cut short
        "\xC0\xAF",             // an overlong '/' (a path trick)
        "\xE0\x80\xAF",         // an overlong '/' in three bytes
        "\xED\xA0\x80",         // a surrogate written as UTF-8
        "\xF4\x90\x80\x80",     // past U+10FFFF
        "\xF8\x88\x80\x80\x80", // a five-byte form
        "\xFF",
    };
    for (const char* text : cases) {
        std::u16string wide = u"left over";
        EXPECT_FALSE(Utf8ToUtf16(text, wide)) << text;
        EXPECT_TRUE(wide.empty());
        EXPECT_FALSE(IsUtf8(text));
        EXPECT_EQ(Utf16Length(text), std::string::npos);
    }
}

TEST(Utf16Test, LoneSurrogatesAreRefused) {
    const std::u16string cases[] = {
        u"\xD800",       // a high surrogate at the end
        u"\xD800" u"A",  // a high surrogate before a letter
        u"\xDC00",       // a low surrogate alone
        u"A\xDFFF\xD800",
    };
    for (const std::u16string& text : cases) {
        std::string out = "left over";
        EXPECT_FALSE(Utf16ToUtf8(text.data(), text.size(), out));
        EXPECT_TRUE(out.empty());
    }
}

TEST(Utf16Test, NulCharactersInsideALengthAreKept) {
    const std::u16string block(u"a=1\0b=\u00E9\0", 8);
    std::string out;
    ASSERT_TRUE(Utf16ToUtf8(block.data(), block.size(), out));
    EXPECT_EQ(out, std::string("a=1\0b=\xC3\xA9\0", 9));
}
}  // namespace
