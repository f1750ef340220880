#include "engine/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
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
    return Print(out, capacity, x, std::chars_format::general, precision);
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
