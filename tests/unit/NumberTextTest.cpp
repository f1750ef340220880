// The number code prints and reads with std::to_chars / std::from_chars; the
// behaviour is defined by printf and strtod. These compare the two on many
// random and boundary values, bit for bit.
#include "engine/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/Number.h"
#include "engine/NumberGlobals.h"

namespace {
// Comparing bits tells -0.0 from 0.0, which == does not.
std::uint64_t Bits(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

int ReferenceExponent(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%le", x);
    const char* e = std::strchr(text, 'e');
    return e ? std::atoi(e + 1) : 0;
}

// The digit-loss correction exactly as defined with printf and strtod.
double ReferenceAdd(double old, double x) {
    const double sum = old + x;
    // A sum that did not shrink lost no leading digits and is returned unrounded.
    if (std::fabs(sum) >= std::fabs(old)) return sum;
    // One digit fewer for each decimal order lost. For 100.1 - 100 the exponents are 2 and -1,
    // which leaves 11 digits.
    int precision = 14 - std::abs(ReferenceExponent(old) - ReferenceExponent(sum));
    // printf treats a negative precision as if none were given and would print six digits; 0
    // counts as one digit with "%g". For 0.30000000000000004 - 0.3 the result is 14 - 16 = -2, so
    // 0, and 6e-17 remains.
    if (precision < 0) precision = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.*lg", precision, sum);
    return std::strtod(text, nullptr);
}

// Source of test values. All methods draw from one engine, so an added or reordered draw changes
// every value after it.
class RandomValues {
public:
    // A finite double of any sign and magnitude (denormals included).
    double AnyFinite() {
        double x;
        // Random bits are drawn again while they spell an infinity or a NaN.
        do {
            const std::uint64_t bits = engine();
            std::memcpy(&x, &bits, sizeof x);
        } while (!std::isfinite(x));
        return x;
    }
    // A value of the scale the calculator sees: a few digits at 10^-30..10^30.
    double Everyday() {
        const double mantissa = std::uniform_real_distribution<double>(1, 10)(engine);
        const int digits = std::uniform_int_distribution<int>(1, 17)(engine);
        // Keeps the drawn number of significant digits: with digits = 3, 4.5678 becomes 4.57.
        const double rounded = std::round(mantissa * std::pow(10.0, digits - 1)) / std::pow(10.0, digits - 1);
        return Sign() * rounded * std::pow(10.0, std::uniform_int_distribution<int>(-30, 30)(engine));
    }
    // Near a place where "%le" changes exponent: 9.9999995 * 10^k or 10^k.
    double NearExponentEdge() {
        // The low end reaches into the denormals; the high end keeps 2 * edge below finite, well
        // under the largest double.
        const int k = std::uniform_int_distribution<int>(-320, 305)(engine);
        const double edge = (engine() & 1 ? 9.9999995 : 1.0) * std::pow(10.0, k);
        double x = edge;
        // Moves up to three neighbouring doubles away from the edge, upwards for positive n and
        // towards zero for negative n.
        for (int n = std::uniform_int_distribution<int>(-3, 3)(engine); n != 0; n += n > 0 ? -1 : 1)
            x = std::nextafter(x, n > 0 ? 2 * edge : 0);
        return Sign() * x;
    }
    double Sign() { return engine() & 1 ? 1.0 : -1.0; }
    // A value whose relative distance from x is at most 10^-loss. Subtracting it therefore cancels
    // anything from almost no digits to all of them; at loss 18 the factor rounds to 1 and x
    // itself comes back.
    double Near(double x) {
        const int loss = std::uniform_int_distribution<int>(0, 18)(engine);
        const double delta = std::uniform_real_distribution<double>(-1, 1)(engine) * std::pow(10.0, -loss);
        return x * (1 + delta);
    }
    std::mt19937_64 engine{20240601};
};

TEST(NumberText, CancellationCorrectionMatchesPrintfAndStrtod) {
    RandomValues random;
    int mismatches = 0;
    // Ten mismatches are enough to show a pattern, so a broken build does not report a million
    // failures.
    for (int i = 0; i < 1200000 && mismatches < 10; ++i) {
        double old = 0;
        double x = 0;
        switch (i % 6) {
            case 0: old = random.Everyday(); x = -random.Near(old); break;
            case 1: old = random.Everyday(); x = -random.Everyday(); break;
            case 2: old = random.AnyFinite(); x = -random.Near(old); break;
            case 3: old = random.AnyFinite(); x = random.AnyFinite(); break;
            case 4: old = random.NearExponentEdge(); x = -random.Near(old); break;
            default: {
                // The sum lands near an exponent edge.
                const double target = random.NearExponentEdge();
                // Old exceeds the target by a factor of 1 + 2^-k, so adding x cancels roughly k
                // leading bits and lands at or near the target.
                old = target * (1 + std::ldexp(1.0, -std::uniform_int_distribution<int>(1, 40)(random.engine)));
                x = target - old;
            }
        }
        Number number(old, UnitsPlain);
        const double expected = ReferenceAdd(old, x);
        // Near can push the largest values over the range, so infinite sums are skipped before Add
        // is called.
        if (!std::isfinite(old + x)) continue;  // outside the definition
        const double got = number.Add(x);
        if (Bits(got) != Bits(expected)) {
            ++mismatches;
            ADD_FAILURE() << std::hexfloat << old << " + " << x << ": " << got << " instead of " << expected;
        }
    }
}

TEST(NumberText, PrintedExponentMatchesPercentLe) {
    RandomValues random;
    for (int i = 0; i < 300000; ++i) {
        // Takes turns between raw bits, exponent edges and everyday values, since random bits
        // alone would hardly ever hit an edge.
        const double x = i % 3 == 0 ? random.AnyFinite() : i % 3 == 1 ? random.NearExponentEdge() : random.Everyday();
        ASSERT_EQ(PrintedExponent(x), ReferenceExponent(x)) << std::hexfloat << x;
    }
    for (double x : {0.0, 0.09999999999999, 9.9999995, 99999995.0, 9.99999949999999e-5, 5e-324,
                     std::numeric_limits<double>::max()})
        EXPECT_EQ(PrintedExponent(x), ReferenceExponent(x)) << x;
}

TEST(NumberText, PrintersMatchPrintf) {
    RandomValues random;
    char got[400];
    char expected[400];
    for (int i = 0; i < 200000; ++i) {
        const double x = std::fabs(i % 2 ? random.AnyFinite() : random.Everyday());
        // The cycles 2, 17 and 5 have no common factor, so each precision and each count of
        // decimals meets both kinds of value.
        const int precision = i % 17;
        std::size_t n = PrintSignificant(got, sizeof got, x, precision);
        std::snprintf(expected, sizeof expected, "%.*lg", precision, x);
        // The string is built from the returned count, so that count is checked along with the
        // characters.
        ASSERT_EQ(std::string(got, n), expected) << precision;
        if (x < 1e14) {
            n = PrintFixed(got, sizeof got, x, i % 5);
            std::snprintf(expected, sizeof expected, "%.*lf", i % 5, x);
            ASSERT_EQ(std::string(got, n), expected) << i % 5;
        }
    }
}

// Values halfway between two printable roundings (precision + 1 digits
// ending in 5) and the doubles next to them decide which way the fast
// printing path rounds; printf is the judge.
TEST(NumberText, PrintersMatchPrintfAtRoundingTies) {
    std::mt19937_64 engine(11);
    char got[400];
    char expected[400];
    for (int i = 0; i < 300000; ++i) {
        const int precision = 1 + i % 15;
        const std::uint64_t limit = static_cast<std::uint64_t>(std::pow(10.0, precision));
        // Exactly precision digits, the first not zero: 100 to 999 for precision 3.
        const std::uint64_t digits = std::uniform_int_distribution<std::uint64_t>(limit / 10, limit - 1)(engine);
        const int scale = std::uniform_int_distribution<int>(-5 - precision, 15 - precision)(engine);
        // Adds a 5 behind the digits: 123 becomes 1235 times a power of ten, and printing three
        // digits has to choose between 123 and 124. The power is not always exact in binary, so
        // only some of the values are true ties.
        double x = (static_cast<double>(digits) * 10 + 5) * std::pow(10.0, scale - 1);
        // Moves up to two doubles off the halfway value, to either side, where the rounding must
        // follow the side.
        for (int step = static_cast<int>(engine() % 5) - 2; step != 0; step += step > 0 ? -1 : 1)
            x = std::nextafter(x, step > 0 ? HUGE_VAL : 0.0);
        const std::size_t n = PrintSignificant(got, sizeof got, x, precision);
        std::snprintf(expected, sizeof expected, "%.*lg", precision, x);
        ASSERT_EQ(std::string(got, n), expected) << precision;
    }
}

// Plain decimals as long as the fast reading path takes them (up to 17
// integer digits, up to 22 decimals) and a little beyond.
// Every kind of double the arithmetic can leave behind is printed as printf
// prints it, and the formats built on the printers give a short text for it
// in every setting and unit: none of them runs away on an infinity, a NaN, a
// denormal or the largest doubles.
TEST(NumberText, EveryKindOfDoublePrintsAndFormats) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The double just below the smallest normal one.
    const double denormalMax = std::nextafter(std::numeric_limits<double>::min(), 0.0);
    const struct {
        const char* name;
        double value;
    } cases[] = {
        {"+inf", inf},
        {"-inf", -inf},
        {"nan", nan},
        {"-nan", -nan},
        {"smallest denormal", std::numeric_limits<double>::denorm_min()},
        {"-smallest denormal", -std::numeric_limits<double>::denorm_min()},
        {"largest denormal", denormalMax},
        {"smallest normal", std::numeric_limits<double>::min()},
        {"+max", std::numeric_limits<double>::max()},
        {"-max", -std::numeric_limits<double>::max()},
        {"-0", -0.0},
    };
    // The largest double with four fixed decimals needs 309 digits, a point, four more digits and
    // perhaps a sign, which fits in 400.
    char got[400];
    char expected[400];
    for (const auto& c : cases) {
        for (int precision = 0; precision <= 17; ++precision) {
            const std::size_t n = PrintSignificant(got, sizeof got, c.value, precision);
            std::snprintf(expected, sizeof expected, "%.*lg", precision, c.value);
            EXPECT_EQ(std::string(got, n), expected) << c.name << " %." << precision << "lg";
        }
        for (int decimals = 0; decimals <= 4; ++decimals) {
            const std::size_t n = PrintFixed(got, sizeof got, c.value, decimals);
            std::snprintf(expected, sizeof expected, "%.*lf", decimals, c.value);
            EXPECT_EQ(std::string(got, n), expected) << c.name << " %." << decimals << "lf";
        }
        EXPECT_EQ(PrintedExponent(c.value), ReferenceExponent(c.value)) << c.name;

        for (int decimals = -1; decimals <= 4; ++decimals) {
            // Set directly, without a guard, and put back to -1 after each case. The checks in
            // between are EXPECTs, so a failure does not skip that.
            Decimals = static_cast<std::int16_t>(decimals);
            for (UnitsCode code : {UnitsPlain, UnitsSeconds, UnitsMinutes, UnitsHours, UnitsDays, UnitsYears}) {
                const Number number(c.value, code);
                const std::string text = number.Text();
                EXPECT_FALSE(text.empty()) << c.name << " in " << code;
                EXPECT_LT(text.size(), 64u) << c.name << " in " << code << ": " << text;
                // Format is also called without grouping, since Text() covers only the signed and
                // grouped form.
                for (int mode : {0, 1})
                    EXPECT_LT(std::strlen(number.GetFormat().Format(c.value, mode, false)), 64u) << c.name;
            }
        }
        Decimals = -1;
    }
}

TEST(NumberText, ReadDoubleMatchesStrtodOnLongPlainDecimals) {
    std::mt19937_64 engine(13);
    for (int i = 0; i < 500000; ++i) {
        std::string text = engine() & 1 ? "-" : "";
        const int whole = std::uniform_int_distribution<int>(0, 17)(engine);
        const int fraction = std::uniform_int_distribution<int>(0, 24)(engine);
        for (int k = 0; k < whole; ++k) text += static_cast<char>('0' + engine() % 10);
        // With no integer digits a point is always added, so texts such as "." and "-." occur.
        // strtod finds no number there and returns positive zero, and the comparison by bits
        // demands the same.
        if (fraction > 0 || whole == 0) text += '.';
        for (int k = 0; k < fraction; ++k) text += static_cast<char>('0' + engine() % 10);
        const double expected = std::strtod(text.c_str(), nullptr);
        // ReadDouble gets the start and the end of the text, where strtod relies on the
        // terminator.
        const double got = ReadDouble(text.data(), text.data() + text.size());
        ASSERT_EQ(Bits(got), Bits(expected)) << '"' << text << '"';
    }
}

TEST(NumberText, ReadDoubleMatchesStrtodOnDecimalTexts) {
    std::mt19937_64 engine(7);
    // Digits fill 40 of the 48 places so that many texts are real numbers; the other characters
    // produce stray signs, cut-off exponents and blanks.
    const char alphabet[] = "0123456789012345678901234567890123456789..eE+- \t";
    for (int i = 0; i < 1000000; ++i) {
        std::string text(std::uniform_int_distribution<int>(0, 14)(engine), ' ');
        // The - 1 leaves out the literal's terminating NUL.
        for (char& c : text) c = alphabet[engine() % (sizeof alphabet - 1)];
        const double expected = std::strtod(text.c_str(), nullptr);
        const double got = ReadDouble(text.data(), text.data() + text.size());
        ASSERT_EQ(Bits(got), Bits(expected)) << '"' << text << '"';
    }
    // Limits that random texts hardly reach: overflow and underflow, half the smallest denormal,
    // the border between denormal and normal, the rounding at the largest double, and a long run
    // of zeros before a negative exponent.
    for (const char* text : {"1e400", "-1e400", "1e-400", "2.4703282292062328e-324", "2.2250738585072011e-308",
                             "1.7976931348623158e308", "0.000000000000000000000000000000000001e-290"}) {
        EXPECT_EQ(Bits(ReadDouble(text, text + std::strlen(text))), Bits(std::strtod(text, nullptr))) << text;
    }
}
}  // namespace
