#include "engine/TextDecoding.h"

#include <gtest/gtest.h>

#include <string>

// A file is UTF-8 only when every sequence is well formed; anything else is
// the code page's (Latin-1 until the shell installs the system's).
TEST(TextDecoding, OnlyWellFormedUtf8IsReadAsUtf8) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"1\xE2\x80\xAF" "234", "1\xE2\x80\xAF" "234"},       // U+202F
        {"\xF0\x9F\x92\xB0 5", "\xF0\x9F\x92\xB0 5"},         // U+1F4B0
        {"\xC0\xB1", "\xC3\x80\xC2\xB1"},                     // overlong '1'
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},         // a surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // above U+10FFFF
        {"\xE2\x82", "\xC3\xA2\xC2\x82"},                     // cut short
        {"12\xA0" "5", "12\xC2\xA0" "5"},                     // Latin-1 no-break space
        {std::string("1\0" "2", 3), "12"},                    // NULs are left out
    };
    for (const auto& c : cases) EXPECT_EQ(TextDecoding::FromFile(c.bytes.data(), c.bytes.size()), c.text) << c.text;
}

TEST(TextDecoding, Utf16EndsAtItsNulAndMendsLoneSurrogates) {
    const std::u16string wide = u"\U0001F4B0\xD800" u"5\0" u"6";
    const std::string bytes(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
    EXPECT_EQ(TextDecoding::FromUtf16(bytes.data(), bytes.size()), "\xF0\x9F\x92\xB0\xEF\xBF\xBD" "5");
    // An odd byte is left out, and a pair cut in half is a lone surrogate.
    EXPECT_EQ(TextDecoding::FromUtf16(bytes.data(), 3), "\xEF\xBF\xBD");
}
