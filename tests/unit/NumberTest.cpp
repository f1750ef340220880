/*
 * Checks how a Number prints, parses, calculates, converts, copies and goes through a file,
 * largely with tables that pin the exact text or value for one combination of unit, settings and
 * input. Decimals, DecimalChar, ThousandsChar and PendingUnits are globals shared by the whole
 * process, so tests that need particular values install them through a scoped guard before they
 * build or change a Number. Values then go in through the constructor, Set, arithmetic, Parse or
 * ReadNumber, and come out through Text, Format, ValueIn or WriteNumber. Broad random and extreme
 * inputs back up the tables, with printf as the reference for plain numbers.
 */
#include "numbers/Number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numbers/NumberFormat.h"
#include "numbers/NumberGlobals.h"
#include "numbers/TimeFormat.h"
#include "numbers/Units.h"

namespace {
// The number globals as one test wants them; restored afterwards.
class ScopedNumberSettings {
public:
    // The initializer list saves the globals before the body overwrites them. In the body the
    // lower-case names mean the parameters, which hide the members of the same name, so the saved
    // values stay untouched.
    ScopedNumberSettings(std::int16_t decimals, char decimalChar, char thousandsChar)
        : decimals(Decimals), decimalChar(DecimalChar), thousandsChar(ThousandsChar), pending(PendingUnits) {
        Decimals = decimals;
        DecimalChar = decimalChar;
        ThousandsChar = thousandsChar;
        // A pending code left over from elsewhere would override the code a test passes to the
        // Number constructor.
        PendingUnits = 0;
    }
    // With no parameters in scope the same names now mean the members, that is the saved values.
    // Running in the destructor, the restore also happens when an ASSERT leaves the test early.
    ~ScopedNumberSettings() {
        Decimals = decimals;
        DecimalChar = decimalChar;
        ThousandsChar = thousandsChar;
        PendingUnits = pending;
    }

private:
    std::int16_t decimals;
    char decimalChar;
    char thousandsChar;
    UnitsCode pending;
};

// One call of Format: the unit, the globals to install, the value with its two options, and the
// exact text wanted.
struct FormatCase {
    UnitsCode code;
    // 0 to 4 fix the number of decimals. The rows with -7, 5 and 30000 show that a value outside
    // that range acts like -1: as many digits as the value needs.
    std::int16_t decimals;
    // NUL falls back to '.', so 1234.5 still prints as "1,234.5".
    char decimalChar;
    char thousandsChar;
    double value;
    int mode;
    // False leaves out the sign as well as the separators, for time texts too: -90 minutes gives
    // "01:30".
    bool grouped;
    const char* expected;
};

// The locale's characters as test lists show them: "locale '.' ','", a NUL
// as "none".
std::string LocaleText(char decimalChar, char thousandsChar) {
    // A NUL is spelled out because a raw one inside the name could cut the printed text short.
    const auto shown = [](char c) { return c ? "'" + std::string(1, c) + "'" : std::string("none"); };
    return "locale " + shown(decimalChar) + " " + shown(thousandsChar);
}

// Test lists and failures name a case by all it formats with.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << std::setprecision(15) << c.value << " in units " << c.code << " with Decimals " << c.decimals << ", "
         << LocaleText(c.decimalChar, c.thousandsChar) << ", mode " << c.mode << (c.grouped ? ", grouped" : "");
}

const double kInf = std::numeric_limits<double>::infinity();

// Some rows worked out: 3725 seconds are 1*3600 + 2*60 + 5, hence "01:02:05"; 800 days are 2*365 +
// 70, hence "2:070" with days padded to three digits. A value that fits in one field is not
// padded, as "45" shows. 99999999999999.9 rounds to 1e+14 at 14 significant digits and so keeps
// its exponent in spite of two fixed decimals, while 1e-7 has a negative exponent and becomes
// "0.00". 2.5 lies exactly halfway and goes to the even digit, "2".
const FormatCase kFormatCases[] = {
    {UnitsPlain, -1, '.', ',', 1234567.891, 1, true, "1,234,567.891"},
    {UnitsPlain, -1, '.', ',', -0.5, 1, true, "-0.5"},
    {UnitsPlain, -1, '.', ',', 1e20, 1, true, "1e+20"},
    {UnitsPlain, -1, '.', ',', 1.2345678901234e20, 1, true, "1.2345678901234e+20"},
    {UnitsPlain, -1, '.', ',', 123, 1, true, "123"},
    {UnitsPlain, -1, '.', ',', 1234, 1, true, "1,234"},
    {UnitsPlain, -1, '.', ',', 2.0 / 3.0, 1, true, "0.66666666666667"},
    {UnitsPlain, -1, '.', ',', 1e-7, 1, true, "1e-07"},
    {UnitsPlain, 2, '.', ',', 1234567.891, 1, true, "1,234,567.89"},
    {UnitsPlain, 2, '.', ',', 1e-7, 1, true, "0.00"},
    {UnitsPlain, 2, '.', ',', 1e20, 1, true, "1e+20"},
    {UnitsPlain, 2, '.', ',', 99999999999999.9, 1, true, "1e+14"},
    {UnitsPlain, 0, '.', ',', 2.5, 1, true, "2"},
    {UnitsPlain, 4, '.', ',', -1.5, 1, true, "-1.5000"},
    {UnitsPlain, 2, '.', ',', 1234.5, 0, true, "1,234.5"},      // mode 0 ignores Decimals
    {UnitsPlain, 30000, '.', ',', 1.25, 1, true, "1.25"},       // out of range: as needed
    {UnitsPlain, -7, '.', ',', 1.25, 1, true, "1.25"},
    {UnitsPlain, 5, '.', ',', 1.25, 1, true, "1.25"},
    {UnitsPlain, -1, '.', ',', -5, 1, false, "5"},              // bare magnitude
    {UnitsPlain, -1, '.', ',', -1234.5, 1, false, "1234.5"},
    {UnitsPlain, -1, ',', '.', 1234.5, 1, true, "1.234,5"},
    {UnitsPlain, -1, '.', '\0', 1234567, 1, true, "1234567"},   // locale without separator
    {UnitsPlain, -1, '\0', ',', 1234.5, 1, true, "1,234.5"},
    {UnitsPlain, -1, '.', ',', kInf, 1, true, "inf"},
    {UnitsPlain, -1, '.', ',', -kInf, 1, true, "-inf"},
    {UnitsMinutes, -1, '.', ',', 45, 1, true, "45"},
    {UnitsMinutes, -1, '.', ',', 90, 1, true, "01:30"},
    {UnitsMinutes, -1, '.', ',', -90, 1, true, "-01:30"},
    {UnitsMinutes, -1, '.', ',', -90, 1, false, "01:30"},
    {UnitsMinutes, 2, '.', ',', 90.75, 1, true, "01:30"},        // fraction of the base unit dropped
    {UnitsSeconds, -1, '.', ',', 3725, 1, true, "01:02:05"},
    {UnitsSeconds, -1, '.', ',', 59.9, 1, true, "59"},
    {UnitsSeconds, -1, '.', ',', 60, 1, true, "01:00"},
    {UnitsSeconds, -1, '.', ',', 86400, 1, true, "001:00:00:00"},
    {UnitsDays, -1, '.', ',', 800, 1, true, "2:070"},
    {UnitsDays, -1, '.', ',', 364, 1, true, "364"},
    {UnitsHours, -1, '.', ',', 1234 * 8760.0 + 5, 1, true, "1,234:000:05"},
    {UnitsYears, -1, '.', ',', 5.5, 1, true, "5"},
    {UnitsYears, -1, '.', ',', 0.5, 1, true, "0"},
    {UnitsYears, -1, '.', ',', 1e20, 1, true, "1e+20"},
    {UnitsSeconds, -1, '.', ',', 1e20, 1, true, "3.17098e+12::::"},  // fields after an exponent stay empty
    {UnitsMinutes, -1, '.', ',', kInf, 1, true, "inf"},
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, PrintsTheExpectedText) {
    const FormatCase& c = GetParam();
    // Has to come before the Number, whose text is made under the settings in force.
    ScopedNumberSettings settings(c.decimals, c.decimalChar, c.thousandsChar);
    Number number(c.value, c.code);
    EXPECT_STREQ(number.GetFormat().Format(c.value, c.mode, c.grouped), c.expected);
    // Text() takes no options and corresponds to mode 1 with grouping, so the other rows can be
    // checked through Format alone.
    if (c.mode == 1 && c.grouped) {
        EXPECT_STREQ(number.Text(), c.expected);
    }
}

// Makes one test per row. GoogleTest finds PrintTo by argument-dependent lookup, so that function
// must stay in the namespace of FormatCase.
INSTANTIATE_TEST_SUITE_P(Number, FormatTable, ::testing::ValuesIn(kFormatCases));

// One call of Parse: the unit, the locale characters, the input, and both results, which are the
// value and the length left behind.
struct ParseCase {
    UnitsCode code;
    char decimalChar;
    char thousandsChar;
    // True reads with the locale's characters and skips separators; false reads as C does, so
    // "1,234" stops at the comma and gives 1. Colons divide a time text either way.
    bool localized;
    const char* text;
    // An explicit length cuts the text, as 3 turns "123456" into 123, or carries it past an
    // embedded NUL that strlen would stop at.
    int length;  // -1: the whole text
    double expected;
    // The localized parser shortens the length when a sign follows a number: "12-3" gives 12 and
    // length 2. Without localization the same text gives 12 and keeps length 4.
    int expectedLength;  // -1: unchanged
};

// In time units a colon multiplies what was read so far by the next factor: "1:02:05" is (1*60 +
// 2)*60 + 5 = 3725, and a leading minus covers the whole text. Days allow one colon, so in "2:1:5"
// the surplus field is simply added to the years: (2 + 1)*365 + 5 = 1100. The literal "12\0" "34"
// is written in two pieces because "\034" would be read as a single octal escape.
const ParseCase kParseCases[] = {
    {UnitsPlain, ',', '.', true, "1.234,5", -1, 1234.5, -1},
    {UnitsPlain, '.', ',', true, "1,234,567.891", -1, 1234567.891, -1},
    {UnitsPlain, '.', ',', true, "12-3", -1, 12, 2},
    {UnitsPlain, '.', ',', true, "12+3", -1, 12, 2},
    {UnitsPlain, '.', ',', true, "1e-3", -1, 0.001, -1},
    {UnitsPlain, '.', ',', true, "2.5E+2", -1, 250, -1},
    {UnitsPlain, '.', ',', true, "-12", -1, -12, -1},
    {UnitsPlain, '.', ',', true, "+5", -1, 5, -1},
    {UnitsPlain, '.', ',', true, "123456", 3, 123, -1},
    {UnitsPlain, '.', ',', true, "", -1, 0, -1},
    {UnitsPlain, '.', ',', true, "-", -1, 0, -1},
    {UnitsPlain, '.', ',', true, "abc", -1, 0, -1},
    {UnitsPlain, '.', ',', true, "inf", -1, 0, -1},
    {UnitsPlain, '.', ',', true, "1e999", -1, kInf, -1},
    {UnitsPlain, '.', ',', true, "1e-999", -1, 0, -1},
    {UnitsPlain, '.', ',', false, "1,234", -1, 1, -1},
    {UnitsPlain, '.', ',', false, "  7.5e1x", -1, 75, -1},
    {UnitsPlain, '.', ',', false, "12-3", -1, 12, -1},
    {UnitsPlain, '.', ',', false, "0x10", -1, 0, -1},
    {UnitsPlain, '.', ',', false, "-.5", -1, -0.5, -1},
    {UnitsPlain, '.', ',', false, "5.", -1, 5, -1},
    {UnitsPlain, '.', ',', false, "1e", -1, 1, -1},
    {UnitsPlain, '.', ',', false, "+-1", -1, 0, -1},
    {UnitsPlain, '.', ',', false, "12\0" "34", 5, 12, -1},
    {UnitsMinutes, '.', ',', true, "1:30", -1, 90, -1},
    {UnitsMinutes, '.', ',', true, "-01:30", -1, -90, -1},
    {UnitsMinutes, '.', ',', true, "1:", -1, 60, -1},
    {UnitsMinutes, '.', ',', true, "45", -1, 45, -1},
    {UnitsDays, '.', ',', true, "2:1:5", -1, 1100, -1},
    {UnitsSeconds, '.', ',', true, "1:02:05", -1, 3725, -1},
    {UnitsSeconds, '.', ',', false, "1:02:05", 4, 62, -1},
    {UnitsHours, '.', ',', true, "1,234:05", -1, 1234 * 24 + 5, -1},
    {UnitsHours, ',', '.', true, "1:2,5", -1, 26.5, -1},
};

// Test lists and failures name a case by its text and what it is read with.
void PrintTo(const ParseCase& c, std::ostream* out) {
    // The string is built from pointer and length, so a cut text is shown as cut and an embedded
    // NUL survives into the test's name.
    const std::size_t length = c.length < 0 ? std::strlen(c.text) : static_cast<std::size_t>(c.length);
    *out << ::testing::PrintToString(std::string(c.text, length)) << " in units " << c.code << ", "
         << LocaleText(c.decimalChar, c.thousandsChar) << (c.localized ? ", localized" : "");
}

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ReadsTheExpectedValueAndLength) {
    const ParseCase& c = GetParam();
    ScopedNumberSettings settings(-1, c.decimalChar, c.thousandsChar);
    const Number number(0, c.code);
    const int given = c.length < 0 ? static_cast<int>(std::strlen(c.text)) : c.length;
    // Parse takes this as input and output, so the starting value is kept in given for the
    // comparison.
    int length = given;
    // Compares the doubles exactly. Infinity equals itself here, and -0.0 would pass as 0, which
    // leaves the sign of a zero result unchecked.
    EXPECT_EQ(number.GetFormat().Parse(c.text, length, c.localized), c.expected) << c.text;
    EXPECT_EQ(length, c.expectedLength < 0 ? given : c.expectedLength) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Number, ParseTable, ::testing::ValuesIn(kParseCases));

// Formats and reads back with the same settings and unit. The values are whole numbers because
// time formats drop a fraction of the base unit; -987654 seconds, for example, becomes
// "-011:10:20:54" and must return unchanged.
TEST(Number, FormattedTextsParseBackToTheirValue) {
    // The second pair swaps the two characters, so a parser that ignored the locale would take the
    // separator in "123.456" for a decimal point.
    for (const auto& [decimalChar, thousandsChar] : {std::pair{'.', ','}, std::pair{',', '.'}}) {
        ScopedNumberSettings settings(-1, decimalChar, thousandsChar);
        for (UnitsCode code : {UnitsPlain, UnitsSeconds, UnitsMinutes, UnitsHours, UnitsDays, UnitsYears}) {
            for (double v : {0.0, 7.0, -90.0, 3725.0, 123456.0, -987654.0}) {
                const Number number(v, code);
                const std::string text = number.Text();
                int length = static_cast<int>(text.size());
                EXPECT_EQ(number.GetFormat().Parse(text.c_str(), length, true), v) << code << " " << text;
            }
        }
    }
}

struct SumCase {
    double value;
    double x;
    bool subtract;
    double expected;
};

// Where a result is smaller in magnitude than the starting value, digits were lost and the rest is
// rounded to those still meaningful. 0.1 + 0.2 grows, so its binary noise stays.
const SumCase kSumCases[] = {
    {100.1, 100, true, 0.1},
    {1234.56, 1234.5, true, 0.06},
    {5, 3, true, 2},
    {0.30000000000000004, 0.3, true, 6e-17},
    {5, -3, false, 2},
    {3, 4, false, 7},
    {0.1, 0.2, false, 0.30000000000000004},  // grew: not rounded
    {5, 5, true, 0},
    {-100.1, 100, false, -0.1},
    {1e300, -1e300, false, 0},
};

// In binary, 100.1 - 100 leaves about 0.0999999999999943. The result is three decimal orders below
// 100.1, so 14 - 3 = 11 significant digits are kept and 0.1 comes out.
TEST(Number, AddAndSubtractRoundAwayCancellationNoise) {
    for (const SumCase& c : kSumCases) {
        Number number(c.value, UnitsPlain);
        const double result = c.subtract ? number.Subtract(c.x) : number.Add(c.x);
        EXPECT_EQ(result, c.expected) << c.value << (c.subtract ? " - " : " + ") << c.x;
        // The rounded result must also be what is stored, or later steps would carry on with the
        // noise.
        EXPECT_EQ(number.Value(), result);
    }
}

// Uses the globals as they stand: the expected texts need ',' as separator, '.' as decimal
// character and no fixed decimals.
TEST(Number, ArithmeticReturnsTheNewValueAndRefreshesTheText) {
    Number number(6, UnitsPlain);
    EXPECT_STREQ(number.Text(), "6");
    EXPECT_EQ(number.Multiply(7), 42);
    EXPECT_STREQ(number.Text(), "42");
    EXPECT_EQ(number.Divide(4), 10.5);
    EXPECT_STREQ(number.Text(), "10.5");
    EXPECT_EQ(number.Set(1234), 1234);
    EXPECT_STREQ(number.Text(), "1,234");
    // Changes the unit without converting the value: 1234 is now read as minutes, 20*60 + 34.
    number.SetFormat(UnitsMinutes);
    EXPECT_STREQ(number.Text(), "20:34");
}

TEST(Number, TextFollowsTheSettingsAtEveryChange) {
    ScopedNumberSettings settings(-1, '.', ',');
    Number number(1234.5, UnitsPlain);
    EXPECT_STREQ(number.Text(), "1,234.5");
    Decimals = 2;
    // Sets the same value again on purpose. The text must still be remade, so skipping the work
    // when the value has not changed would break this.
    number.Set(1234.5);
    EXPECT_STREQ(number.Text(), "1,234.50");
}

// The display text as its definition gives it: "%.14lg" of the magnitude,
// or "%.*lf" with the fixed decimals unless that printed a positive
// exponent; then the sign, a separator between the integer part's groups of
// three and the locale's decimal character.
std::string DefinedText(double x, int decimals, char decimalChar, char thousandsChar) {
    char magnitude[512];
    std::snprintf(magnitude, sizeof magnitude, "%.14lg", std::fabs(x));
    // Looks for "e+" only. A small number such as 1e-07 is therefore printed again with fixed
    // decimals, while 1e+14 and above keep the exponent form.
    if (decimals >= 0 && !std::strstr(magnitude, "e+"))
        std::snprintf(magnitude, sizeof magnitude, "%.*lf", decimals, std::fabs(x));
    std::string digits(magnitude);
    // find_first_of gives npos when there is neither a point nor an exponent; min turns that into
    // the full length, so all the digits count as the integer part.
    const std::size_t integer = std::min(digits.find_first_of(".e"), digits.size());
    // -0.0 is not less than 0, so negative zero is expected without a sign.
    std::string text = x < 0 ? "-" : "";
    for (std::size_t k = 0; k < integer; ++k) {
        text += digits[k];
        // A separator follows a digit when the number of integer digits still to come is a
        // multiple of three. For "1234" that is 3 after the '1', giving "1,234"; the last test
        // stops the final digit, with 0 to come, from getting one too.
        if (thousandsChar && (integer - k - 1) % 3 == 0 && k + 1 < integer) text += thousandsChar;
    }
    for (std::size_t k = integer; k < digits.size(); ++k)
        text += digits[k] == '.' ? (decimalChar ? decimalChar : '.') : digits[k];
    return text;
}

// Texts made again and again in one Number, as a tape line's are: values of
// the kind a tape shows, any double's bits, and the powers of ten and the
// halves around which rounding turns, under every decimals setting and
// the locales' characters.
TEST(Number, TextIsTheDefinedTextForManyValuesAndSettings) {
    std::vector<double> values{0.0, -0.0, 0.5, 0.05, 1e-5, 9.99999999999995, 99999999999999.5, 1e14, 1e15,
                               -1e15, 1e16, 1e300, 5e-324, 1.7976931348623157e308, 123456789.0125};
    // The fixed seed makes a failure repeatable with the same library.
    std::mt19937_64 engine(29);
    for (int i = 0; i < 5000; ++i) {
        const int digits = std::uniform_int_distribution<int>(1, 15)(engine);
        // A whole number with the drawn count of digits: for digits = 3 it lies between 100 and
        // 999.
        const double mantissa =
            std::floor(std::uniform_real_distribution<double>(1, 10)(engine) * std::pow(10.0, digits - 1));
        // Shifts the leading digit to a place from 10^-8 to 10^16, which covers both sides of the
        // switch to exponent form at 1e14.
        values.push_back((engine() & 1 ? 1 : -1) * mantissa *
                         std::pow(10.0, std::uniform_int_distribution<int>(-8, 16)(engine) - digits + 1));
        // Reads 64 random bits as a double, so every exponent is equally likely; infinities and
        // NaNs are dropped because DefinedText is used for finite values here.
        std::uint64_t bits = engine();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any)) values.push_back(any);
    }
    const struct {
        char decimal, thousands;
    } locales[] = {{'.', ','}, {',', '.'}, {',', ' '}, {'.', '\0'}};
    // One object serves the whole run, so anything left in it from an earlier, longer text or from
    // other settings would show up as a mismatch.
    Number number(0, UnitsPlain);
    for (const auto& locale : locales) {
        for (int decimals : {-1, 0, 2, 4}) {
            ScopedNumberSettings settings(static_cast<std::int16_t>(decimals), locale.decimal, locale.thousands);
            for (double x : values) {
                // Set remakes the text under the settings just installed; building a new Number
                // each time would not test the reuse.
                number.Set(x);
                ASSERT_EQ(number.Text(), DefinedText(x, decimals, locale.decimal, locale.thousands))
                    << std::setprecision(17) << x << " decimals " << decimals;
            }
        }
    }
}

// The family decides between plain and time format, and the code decides how many colons fit: one
// for each larger unit, so seconds allow four (minutes, hours, days, years). The unknown code 2429
// still belongs to family 242 but allows none, and 99 gets a plain format.
TEST(Number, FormatFollowsTheUnitFamily) {
    struct Case {
        UnitsCode code;
        UnitsCode family;
        bool time;
        int maxColons;
    };
    for (const Case& c : {Case{UnitsPlain, 241, false, 0}, Case{UnitsSeconds, 242, true, 4},
                          Case{UnitsMinutes, 242, true, 3}, Case{UnitsHours, 242, true, 2},
                          Case{UnitsDays, 242, true, 1}, Case{UnitsYears, 242, true, 0},
                          Case{2429, 242, true, 0}, Case{99, 9, false, 0}}) {
        const Number number(1, c.code);
        EXPECT_EQ(number.Family(), c.family) << c.code;
        EXPECT_EQ(number.Code(), c.code);
        // On a pointer, dynamic_cast returns null for another type instead of throwing, which
        // makes it usable as a yes-or-no test.
        EXPECT_EQ(dynamic_cast<const TimeFormat*>(&number.GetFormat()) != nullptr, c.time) << c.code;
        EXPECT_EQ(number.GetFormat().MaxColons(), c.maxColons) << c.code;
    }
}

TEST(Number, PendingUnitsOverrideTheAskedCode) {
    ScopedNumberSettings settings(-1, '.', ',');
    PendingUnits = UnitsMinutes;
    const Number number(90, UnitsPlain);
    // The constructor has taken the code over by now, so the checks below must hold with the
    // global cleared.
    PendingUnits = 0;
    EXPECT_EQ(number.Code(), UnitsMinutes);
    EXPECT_STREQ(number.Text(), "01:30");
}

TEST(Number, CopiesOwnTheirFormat) {
    auto original = std::make_unique<Number>(90, UnitsMinutes);
    Number copy(*original);
    Number assigned(1, UnitsPlain);
    assigned = *original;
    // Destroys the source first. A copy that shared its format instead of owning one would be left
    // with a dangling pointer in the loop below.
    original.reset();
    for (const Number* n : {&copy, &assigned}) {
        EXPECT_EQ(n->Family(), UnitsTimeFamily);
        EXPECT_STREQ(n->Text(), "01:30");
        EXPECT_EQ(n->ValueIn(UnitsHours), 1.5);
    }
    // Self-assignment must not release the format before it has been copied.
    assigned = assigned;
    EXPECT_STREQ(assigned.Text(), "01:30");
}

// Conversion goes through the factors between the two units, with a year fixed at 365 days. Across
// families there is no factor, so the value comes back as it is: 90 minutes asked for as plain is
// 90.
TEST(Number, ValueInConvertsWithinTheFamilyOnly) {
    EXPECT_EQ(Number(1.5, UnitsHours).ValueIn(UnitsMinutes), 90);
    EXPECT_EQ(Number(90, UnitsMinutes).ValueIn(UnitsHours), 1.5);
    EXPECT_EQ(Number(2, UnitsYears).ValueIn(UnitsSeconds), 2 * 365.0 * 24 * 3600);
    EXPECT_EQ(Number(86400, UnitsSeconds).ValueIn(UnitsDays), 1);
    EXPECT_EQ(Number(7, UnitsDays).ValueIn(UnitsDays), 7);
    EXPECT_EQ(Number(90, UnitsMinutes).ValueIn(UnitsPlain), 90);
    EXPECT_EQ(Number(90, UnitsPlain).ValueIn(UnitsMinutes), 90);
}

TEST(Units, CodesHaveTheirFamilyFactorAndWidth) {
    struct Case {
        UnitsCode code;
        UnitsCode family;
        // How many of this unit make one of the next larger: 60 seconds, 60 minutes, 24 hours, 365
        // days. Years and unknown codes have 1, which leaves a value unchanged.
        double factor;
        // Digits to which a field is padded; days need three because they run up to 364.
        int width;
    };
    for (const Case& c : {Case{241, 241, 1, 0}, Case{2421, 242, 60, 2}, Case{2422, 242, 60, 2},
                          Case{2423, 242, 24, 2}, Case{2424, 242, 365, 3}, Case{2425, 242, 1, 0},
                          Case{2420, 242, 1, 0}, Case{2426, 242, 1, 0}, Case{0, 0, 1, 0}}) {
        EXPECT_EQ(UnitFamily(c.code), c.family) << c.code;
        EXPECT_EQ(UnitFactor(c.code), c.factor) << c.code;
        EXPECT_EQ(UnitWidth(c.code), c.width) << c.code;
    }
}

TEST(Units, GroupDigitsSeparatesOnlyTheIntegerPart) {
    ScopedNumberSettings settings(-1, '.', ',');
    struct Case {
        const char* text;
        bool negative;
        const char* expected;
    };
    // The integer part ends at the point or the colon, so "1234567.1234" has its decimals left
    // alone. An empty text with the negative flag still gives the sign.
    for (const Case& c : {Case{"1234567", false, "1,234,567"}, Case{"123", true, "-123"}, Case{"1234:05", false, "1,234:05"},
                          Case{"1.2345678901234e+20", false, "1.2345678901234e+20"},
                          Case{"1234567.1234", false, "1,234,567.1234"}, Case{"", true, "-"}}) {
        EXPECT_STREQ(GroupDigits(c.text, std::strlen(c.text), c.negative), c.expected);
    }
    // The length rules, not the terminator: only "1234" of the longer text is used.
    EXPECT_STREQ(GroupDigits("1234567", 4, false), "1,234");
    const char* first = GroupDigits("1234", 4, false);
    // The comma already present counts as a place. "1,234" has five characters, so the new
    // separator goes before the last three, right beside the old one.
    EXPECT_STREQ(GroupDigits(first, std::strlen(first), true), "-1,,234");  // own result as input
}

TEST(Units, GroupDigitsFitsTheLongestLocalizedNumber) {
    ScopedNumberSettings settings(-1, '.', ',');
    const std::string digits(327, '9');
    const std::string grouped = GroupDigits(digits.c_str(), digits.size(), true);
    // One sign, 327 digits and 108 separators: there are 109 groups of three, and no separator
    // follows the last.
    EXPECT_EQ(grouped.size(), 1 + 327 + 108u);
    EXPECT_EQ(grouped.substr(0, 6), "-999,9");
    EXPECT_EQ(grouped.substr(grouped.size() - 10), "99,999,999");
}

TEST(NumberGlobals, NumberCharsFollowTheLocale) {
    ScopedNumberSettings settings(-1, ',', '.');
    // The guard does not cover NumberChars, so it is saved and restored by hand. The checks use
    // EXPECT, which carries on after a failure and so reaches the restore.
    const SimpleString saved = NumberChars;
    RebuildNumberChars();
    EXPECT_STREQ(NumberChars.Text(), "0123456789eE+-:,.");
    // A NUL character must add nothing to the list and must not cut it short: the thousands '.'
    // after it is still there.
    DecimalChar = '\0';
    RebuildNumberChars();
    EXPECT_STREQ(NumberChars.Text(), "0123456789eE+-:.");
    NumberChars = saved;
}

// A byte buffer exactly as long as the text, so a read past it is a read
// past the allocation (seen by the sanitizers).
std::vector<char> Exact(const std::string& text) { return std::vector<char>(text.begin(), text.end()); }

TEST(Number, HostileTextsParseToANumberOrZero) {
    // Very long runs of one kind of character, plus infinities of opposite sign in neighbouring
    // fields, whose plain sum would be NaN.
    std::vector<std::string> texts = {std::string(10000, '9'), std::string(10000, ':'), std::string(10000, ','),
                                      std::string(10000, 'e'), "1" + std::string(9999, '0'),
                                      "0." + std::string(9998, '0'), std::string(5000, '1') + "e-99999",
                                      "1e999:-1e999", "-1e999:1e999"};
    // Every byte value, NUL included, once alone and once between two digits.
    for (int b = 0; b < 256; ++b) {
        texts.push_back(std::string(1, static_cast<char>(b)));
        texts.push_back("1" + std::string(1, static_cast<char>(b)) + "2");
    }
    // Plain units, then the time units with the most colons and with none.
    for (UnitsCode code : {UnitsPlain, UnitsSeconds, UnitsYears}) {
        const Number number(0, code);
        for (const std::string& text : texts) {
            for (bool localized : {false, true}) {
                std::vector<char> bytes = Exact(text);
                int length = static_cast<int>(bytes.size());
                // The vector has no terminator, so the parser must stop by length alone.
                const double v = number.GetFormat().Parse(bytes.data(), length, localized);
                EXPECT_FALSE(std::isnan(v));
                EXPECT_GE(length, 0);
                EXPECT_LE(length, static_cast<int>(bytes.size()));
            }
        }
    }
    // The localized parser copies 327 characters (separators not counted).
    const Number plain;
    // 326 zeros and the 1 make exactly 327 characters, so the 1 is still read. In the next text it
    // is character 328 and is cut off, which leaves 0; the unlocalized parser has no such limit
    // and returns 1.
    const std::string within = std::string(326, '0') + "1";
    const std::string beyond = std::string(327, '0') + "1";
    // 427 characters in all, but the 100 separators do not use up the limit. ThousandsChar must be
    // ',' for this.
    const std::string separated = std::string(100, ',') + within;
    int length = static_cast<int>(within.size());
    EXPECT_EQ(plain.GetFormat().Parse(within.c_str(), length, true), 1);
    length = static_cast<int>(beyond.size());
    EXPECT_EQ(plain.GetFormat().Parse(beyond.c_str(), length, true), 0);
    EXPECT_EQ(plain.GetFormat().Parse(beyond.c_str(), length, false), 1);
    length = static_cast<int>(separated.size());
    EXPECT_EQ(plain.GetFormat().Parse(separated.c_str(), length, true), 1);
}

TEST(Number, AnyDecimalsSettingFormatsSafely) {
    for (int decimals : {-32768, -7, -1, 0, 4, 5, 300, 30000, 32767}) {
        ScopedNumberSettings settings(static_cast<std::int16_t>(decimals), '.', ',');
        for (double v : {0.0, 1e-300, 5e-324, 123.456, 99999999999999.0, 1e15, -1.7976931348623157e308, kInf,
                         std::nan("")}) {
            for (UnitsCode code : {UnitsPlain, UnitsSeconds, UnitsDays, UnitsYears}) {
                const std::string text = Number(v, code).Text();
                EXPECT_FALSE(text.empty());
                // Even the largest double must switch to exponent form under fixed decimals,
                // because its written-out digits would need more than 300 characters.
                EXPECT_LT(text.size(), 64u) << decimals << " " << v;
            }
        }
    }
}

TEST(Number, DamagedTimeCodesFormatAndParseSafely) {
    // Codes inside the time family that name no unit. They have factor 1 and width 0, so
    // formatting and parsing must manage without a real field layout.
    for (UnitsCode code : {2420, 2426, 2429}) {
        const Number number(12345.6, code);
        EXPECT_FALSE(std::string(number.Text()).empty()) << code;
        int length = 9;
        EXPECT_FALSE(std::isnan(number.GetFormat().Parse("1:2:3:4:5", length, true)));
    }
}

// Gives each test its own temporary file, which is left at its start after Bytes and Write so that
// the next read begins with the first byte.
class NumberFile : public ::testing::Test {
protected:
    // tmpfile can return null. A fatal failure in SetUp keeps the test body from running with no
    // file.
    void SetUp() override { ASSERT_NE(file.get(), nullptr); }
    std::vector<unsigned char> Bytes() {
        // C requires a repositioning call between writing and reading on the same stream, and the
        // reading has to begin at the start anyway.
        std::rewind(file.get());
        // More room than the 12 bytes of a record, so surplus output would be seen; resize then
        // cuts to what fread delivered.
        std::vector<unsigned char> bytes(64);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
        std::rewind(file.get());
        return bytes;
    }
    void Write(const std::vector<unsigned char>& bytes) {
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        std::rewind(file.get());
    }
    // Closing a tmpfile also deletes it. unique_ptr does not call fclose on a null pointer, so a
    // failed creation does no harm here.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(), &std::fclose};
};

TEST_F(NumberFile, WritesFamilyCodeAndValueLittleEndian) {
    ASSERT_TRUE(Number(1.5, UnitsMinutes).WriteNumber(file.get()));
    // Two bytes of family, 0x00F2 = 242, two of code, 0x0976 = 2422, then the eight bytes of the
    // double 1.5, which is 0x3FF8000000000000, lowest byte first.
    EXPECT_EQ(Bytes(), (std::vector<unsigned char>{0xF2, 0x00, 0x76, 0x09, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
    Number read(0, UnitsPlain);
    ASSERT_TRUE(read.ReadNumber(file.get(), 3.1f));
    EXPECT_EQ(read.Value(), 1.5);
    EXPECT_EQ(read.Family(), UnitsTimeFamily);
    EXPECT_EQ(read.Code(), UnitsMinutes);
    EXPECT_EQ(read.GetFormat().MaxColons(), 3);
}

TEST_F(NumberFile, OldFilesHoldOnlyTheValue) {
    Write({0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0xAA});
    // Starts with another value and unit, so the checks show that both are replaced even though
    // this layout stores no unit.
    Number read(7, UnitsMinutes);
    // The number passed in selects the layout: 2.01 reads eight bytes of value, 3.1 reads family
    // and code before them.
    ASSERT_TRUE(read.ReadNumber(file.get(), 2.01f));
    EXPECT_EQ(read.Value(), 1.5);
    EXPECT_EQ(read.Family(), UnitsPlain);
    EXPECT_EQ(read.Code(), UnitsPlain);
    // The extra byte must be next in the stream, which proves that exactly eight bytes were taken.
    EXPECT_EQ(std::fgetc(file.get()), 0xAA);
}

// Family and code are stored separately and can disagree. The family picks the format class, and
// the code is kept as read.
TEST_F(NumberFile, TheFamilyReadChoosesTheFormat) {
    Write({0xF2, 0x00, 0xF1, 0x00, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F});  // family 242 with code 241
    Number read;
    ASSERT_TRUE(read.ReadNumber(file.get(), 3.1f));
    EXPECT_NE(dynamic_cast<const TimeFormat*>(&read.GetFormat()), nullptr);
    EXPECT_EQ(read.Code(), UnitsPlain);
}

TEST_F(NumberFile, ShortReadsFailAndKeepTheNumber) {
    // One byte short of a record. Family and code are complete, so a reader that stored them
    // before reading the value would leave the number half changed.
    Write({0xF2, 0x00, 0x76, 0x09, 0, 0, 0, 0, 0, 0, 0xF8});
    Number read(7, UnitsPlain);
    EXPECT_FALSE(read.ReadNumber(file.get(), 3.1f));
    EXPECT_EQ(read.Value(), 7);
    EXPECT_EQ(read.Code(), UnitsPlain);
    EXPECT_STREQ(read.Text(), "7");
}
}  // namespace
