#include "engine/NumberText.h"

#include <array>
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

// "%.*lg" for the everyday case, without the general rounding: x is scaled
// to an integer r of about `precision` digits, and when r / 10^s reads back
// as x (IEEE division rounds correctly and both operands are exact), the
// decimal r * 10^-s lies within half a unit in the last place of x. For
// normal doubles and precisions up to 15 two neighbouring doubles are far
// closer than two neighbouring decimals of that precision, so a decimal with
// no more significant digits than the precision that is that close to x is
// the one "%.*lg" rounds x to. Returns 0 when this does not apply (values
// needing more digits, or far from the scale of everyday numbers).
std::size_t PrintQuickSignificant(char* out, std::size_t capacity, double x, int precision) {
    if (precision == 0) precision = 1;
    const double magnitude = std::fabs(x);
    if (magnitude == 0) return LayOutSignificant(out, capacity, std::signbit(x), "0", 1, 0, precision);
    if (precision > 15 || !(magnitude >= 1e-5 && magnitude < 1e15)) return 0;

    // The decimal exponent of x, or one less: from the binary exponent.
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;
    const int estimate = (binaryExponent * 1233) >> 12;  // 1233 / 4096 is just below log10(2)
    const int scale = precision - 1 - estimate;          // -14 .. 20
    const double scaled = scale >= 0 ? magnitude * ExactPowers[scale] : magnitude / ExactPowers[-scale];
    if (!(scaled >= 1 && scaled < 9007199254740992.0)) return 0;  // r must be exact: below 2^53
    const std::uint64_t r = static_cast<std::uint64_t>(scaled + 0.5);
    const double back = scale >= 0 ? static_cast<double>(r) / ExactPowers[scale]
                                   : static_cast<double>(r) * ExactPowers[-scale];
    if (back != magnitude) return 0;

    char digits[24];
    int length = 0;
    for (std::uint64_t u = r; u != 0 || length == 0; u /= 10) digits[length++] = static_cast<char>('0' + u % 10);
    const int exponent = length - 1 - scale;
    int first = 0;  // the digits are backwards: drop the trailing zeros
    while (first + 1 < length && digits[first] == '0') ++first;
    const int count = length - first;
    if (count > precision) return 0;
    char ordered[24];
    for (int i = 0; i < count; ++i) ordered[i] = digits[length - 1 - i];
    return LayOutSignificant(out, capacity, std::signbit(x), ordered, count, exponent, precision);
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
