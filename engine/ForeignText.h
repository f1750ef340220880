#pragma once
// Numbers as other programs write them, in text normalised to one byte per
// character: the signs, separators, currency signs and dates of spreadsheets,
// bank exports and other locales. The text import finds numbers with it, and
// DecimalDecision weighs what the text says about its decimal character.
#include <cstddef>
#include <string>

class ForeignText {
public:
    // The longest run of characters read as one number.
    static constexpr int MaxNumberLength = 327;
    // Bytes that stand for characters beyond ASCII in normalised text.
    static constexpr char HardSpace = '\x01';  // U+00A0 and U+202F, no-break spaces
    static constexpr char Currency = '\x02';   // a currency sign
    static constexpr char Other = '\x03';      // any other character

    // UTF-8 text as one byte per character: ASCII as it is, U+2212 as '-',
    // U+2019 as '\'', the marks above for the rest (an invalid byte counts
    // as a character of its own).
    static std::string Normalize(const char* utf8, std::size_t size);

    // A number read from normalised text.
    struct Number {
        const char* begin = nullptr;  // its first character: a sign, '(' or currency sign when it has one
        const char* end = nullptr;    // past its last one: a closing ')' when it has one
        char plain[MaxNumberLength + 1];  // magnitude: digits, `point` and exponent, NUL-ended
        int length = 0;                        // of `plain`
        bool negative = false;
    };
    // Reads the number whose first digit is at `at`, in text where `decimal`
    // is the decimal character; its sign, currency sign and parentheses are
    // looked for back to `from` at most. A decimal character just before the
    // digit belongs to the number (",5"). Groups of three digits split by one
    // grouping character (',', '.', '\'' or a no-break space, never the
    // decimal one) are one number; a plain space groups only a number that
    // has decimals ("1 234,56"). `point` is written for the decimal point.
    // In brackets alone in its cell or line ("(250.00)", "($1,250.00) +")
    // the number is negative.
    static void Read(const char* from, const char* at, char decimal, char point, Number& out);
    // Past a date or date and time beginning at digit `at` (dd.mm.yyyy,
    // mm/dd/yyyy, dd-mm-yyyy, yyyy-mm-dd, each optionally followed by hh:mm
    // or hh:mm:ss), or null when none begins there.
    static const char* SkipDate(const char* at);
    // Whether the digits at `at` are followed by ':' and a digit: a time,
    // read in the units' own format.
    static bool StartsTime(const char* at);

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsCurrency(char c) { return c == '$' || c == Currency; }
    // Whether `c` may group digits in some locale.
    static bool IsGrouping(char c) { return c == ',' || c == '.' || c == '\'' || c == ' ' || c == HardSpace; }
};
