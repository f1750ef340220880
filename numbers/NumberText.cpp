#include "numbers/NumberText.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t Print(char* out, std::size_t capacity, double x, std::chars_format form, int precision) {
    const std::to_chars_result r = std::to_chars(out, out + capacity, x, form, precision);
    return r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - out) : 0;
}

// Exact powers of ten 1e-300 .. 1e300 (nearest doubles), for the quick
// exponent estimate.
constexpr int kPowerRange = 300;
const std::array<double, 2 * kPowerRange + 1>& Powers() {
    static const std::array<double, 2 * kPowerRange + 1> powers = [] {
        std::array<double, 2 * kPowerRange + 1> p{};
        for (int e = -kPowerRange; e <= kPowerRange; ++e) {
            const std::string text = "1e" + std::to_string(e);
            std::from_chars(text.data(), text.data() + text.size(), p[e + kPowerRange]);
        }
        return p;
    }();
    return powers;
}

// Writes the digits d[0..count) with decimal exponent `exponent` (of d[0])
// laid out as "%.*lg" lays out a value it has rounded to those digits; the
// digits carry no trailing zeros. Returns the length, 0 if it does not fit.
std::size_t LayOutSignificant(char* out, std::size_t capacity, bool negative, const char* d, int count,
                              int exponent, int precision) {
    char text[48];
    char* p = text;
    if (negative) *p++ = '-';
    if (exponent < -4 || exponent >= precision) {
        *p++ = d[0];
        if (count > 1) {
            *p++ = '.';
            for (int i = 1; i < count; ++i) *p++ = d[i];
        }
        *p++ = 'e';
        *p++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude >= 100) *p++ = static_cast<char>('0' + magnitude / 100);
        *p++ = static_cast<char>('0' + magnitude / 10 % 10);
        *p++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent < 0) {
        *p++ = '0';
        *p++ = '.';
        for (int i = -1; i > exponent; --i) *p++ = '0';
        for (int i = 0; i < count; ++i) *p++ = d[i];
    } else {
        for (int i = 0; i <= exponent; ++i) *p++ = i < count ? d[i] : '0';
        if (count > exponent + 1) {
            *p++ = '.';
            for (int i = exponent + 1; i < count; ++i) *p++ = d[i];
        }
    }
    const std::size_t length = static_cast<std::size_t>(p - text);
    if (length > capacity) return 0;
    std::memcpy(out, text, length);
    return length;
}

// Exact powers of ten 1e0 .. 1e22 (all of them are doubles).
constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// v (below 10^8) as eight digits, leading zeros included.
void EightDigits(std::uint32_t v, char* out) {
    const std::uint32_t high = v / 10000;
    const std::uint32_t low = v % 10000;
    std::memcpy(out, DigitPairs + 2 * (high / 100), 2);
    std::memcpy(out + 2, DigitPairs + 2 * (high % 100), 2);
    std::memcpy(out + 4, DigitPairs + 2 * (low / 100), 2);
    std::memcpy(out + 6, DigitPairs + 2 * (low % 100), 2);
}

// "%.*lg" for numbers of everyday size, without the general conversion: x is
// scaled by a power of ten to below 10^precision, where the integer nearest
// to it holds the digits "%.*lg" rounds to. The scaling is one correctly
// rounded operation on exact operands, so the scaled value is within half a
// unit in its last place of the exact product; unless its fraction is that
// close to one half, rounding it gives the integer nearest to the exact
// product (the margin also covers the second rounding where double
// arithmetic is carried out in a wider format). Precisions up to 15 keep the
// scaled value below 2^53, where its fraction is exact. Returns 0 when this
// does not apply.
std::size_t PrintQuickSignificant(char* out, std::size_t capacity, double x, int precision) {
    if (precision == 0) precision = 1;
    const double magnitude = std::fabs(x);
    if (magnitude == 0) return LayOutSignificant(out, capacity, std::signbit(x), "0", 1, 0, precision);
    if (precision > 15 || !(magnitude >= 1e-5 && magnitude < 1e15)) return 0;

    // The decimal exponent of x, or one less: from the binary exponent.
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;
    // floor(binaryExponent * 1233 / 4096), 1233 / 4096 being just below log10(2)
    const int estimate =
        binaryExponent >= 0 ? (binaryExponent * 1233) >> 12 : -((-binaryExponent * 1233 + 4095) >> 12);
    int scale = precision - 1 - estimate;  // -14 .. 20
    const auto scaled = [magnitude](int by) {
        return by >= 0 ? magnitude * ExactPowers[by] : magnitude / ExactPowers[-by];
    };
    double m = scaled(scale);
    if (m >= ExactPowers[precision]) m = scaled(--scale);  // the estimate was one low
    if (!(m >= ExactPowers[precision - 1] && m < ExactPowers[precision])) return 0;
    const std::uint64_t whole = static_cast<std::uint64_t>(m);
    const double fraction = m - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= m * 0x1p-52) return 0;  // too near a tie to tell
    const std::uint64_t r = whole + (fraction > 0.5 ? 1 : 0);

    // r has at most 16 digits; 0 < r.
    char digits[16];
    EightDigits(static_cast<std::uint32_t>(r / 100000000), digits);
    EightDigits(static_cast<std::uint32_t>(r % 100000000), digits + 8);
    int first = 0;
    while (digits[first] == '0') ++first;
    int end = 16;
    while (digits[end - 1] == '0') --end;
    const int exponent = 15 - first - scale;
    return LayOutSignificant(out, capacity, std::signbit(x), digits + first, end - first, exponent, precision);
}

// The value of digits with an optional point and no exponent, such as
// "1234.56", when the digits make an integer m below 2^53 and there are at
// most 22 decimals: m / 10^decimals, which IEEE division rounds exactly as
// the conversion of the text would, both operands being exact. Where double
// arithmetic is carried out in a wider format (the x87) the quotient would be
// rounded twice, so there it is left to the general conversion, as is any
// other text. Returns whether `value` was set.
bool ReadShortDecimal(const char* p, const char* end, double& value) {
    if (FLT_EVAL_METHOD != 0) return false;
    constexpr std::uint64_t Limit = std::uint64_t(1) << 53;
    std::uint64_t m = 0;
    int digits = 0;
    int decimals = -1;  // -1: no point yet
    for (; p < end; ++p) {
        if (IsDigit(*p)) {
            m = m * 10 + static_cast<unsigned>(*p - '0');
            if (m >= Limit) return false;
            ++digits;
            if (decimals >= 0) ++decimals;
        } else if (*p == '.' && decimals < 0) {
            decimals = 0;
        } else {
            break;
        }
    }
    if (digits == 0 || decimals > 22 || (p < end && (*p == 'e' || *p == 'E'))) return false;
    value = static_cast<double>(m);
    if (decimals > 0) value /= ExactPowers[decimals];
    return true;
}

int ExponentFromText(double x) {
    char text[32];
    const std::size_t n = Print(text, sizeof text, x, std::chars_format::scientific, 6);
    int exponent = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] == 'e') {
            const char* digits = text + i + 1;
            if (*digits == '+') ++digits;
            std::from_chars(digits, text + n, exponent);
            break;
        }
    }
    return exponent;
}
}  // namespace

std::size_t PrintSignificant(char* out, std::size_t capacity, double x, int precision) {
    const std::size_t quick = PrintQuickSignificant(out, capacity, x, precision);
    return quick != 0 ? quick : Print(out, capacity, x, std::chars_format::general, precision);
}

std::size_t PrintFixed(char* out, std::size_t capacity, double x, int decimals) {
    return Print(out, capacity, x, std::chars_format::fixed, decimals);
}

int PrintedExponent(double x) {
    x = std::fabs(x);
    if (x == 0 || !std::isfinite(x)) return 0;
    // "%le" prints exponent e for x in [9.9999995e(e-1), 9.9999995e(e)): the
    // mantissa rounded to seven digits. Away from those edges a floating
    // estimate is certain; near them the printed text decides.
    if (x >= 1e-299 && x <= 1e299) {
        const int e = static_cast<int>(std::floor(std::log10(x)));
        const double mantissa = x / Powers()[e + kPowerRange];
        if (mantissa > 0.9999999 && mantissa < 9.999999) return e;
    }
    return ExponentFromText(x);
}

double ReadDouble(const char* p, const char* end) {
    while (p < end && IsSpace(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // from_chars would also take "inf", "nan" and a second sign.
    if (p == end || !(IsDigit(*p) || *p == '.')) return 0;
    double value = 0;
    if (ReadShortDecimal(p, end, value)) return negative ? -value : value;
    const std::from_chars_result r = std::from_chars(p, end, value, std::chars_format::general);
    if (r.ec == std::errc::invalid_argument) return 0;
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; strtod gives the infinity or
        // the underflowed result the conversion is defined to give.
        const std::string number(p, r.ptr);
        value = std::strtod(number.c_str(), nullptr);
    }
    return negative ? -value : value;
}
