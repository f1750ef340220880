#include "numbers/TimeFormat.h"

#include <cmath>
#include <cstring>
#include <string>

#include "numbers/NumberText.h"

namespace {
// A time has at most five short fields for the codes in use, but a code read
// from a file can ask for thousands: the text grows as needed.
std::string printed;

// "%0*lg" of q followed by ':'; returns whether the number took exponent form.
bool AppendField(double q, int width) {
    char digits[32];
    const std::size_t length = PrintSignificant(digits, sizeof digits, q, 6);
    const std::size_t sign = length && digits[0] == '-' ? 1 : 0;
    printed.append(digits, sign);
    if (static_cast<std::size_t>(width) > length) printed.append(width - length, '0');
    printed.append(digits + sign, length - sign);
    printed.push_back(':');
    return std::memchr(digits, 'e', length) != nullptr;
}

void PrintFields(double magnitude, UnitsCode code) {
    double unitsPerField = 1;  // base units in one unit of the field being printed
    for (unsigned k = code; k < UnitsYears; ++k) unitsPerField *= UnitFactor(static_cast<UnitsCode>(k));
    double rest = magnitude;
    bool started = false;
    bool exponentSeen = false;
    for (int k = UnitsYears; k >= code; --k) {
        const double q = std::trunc(rest / unitsPerField);
        if (q != 0 || started) {
            if (exponentSeen) printed.push_back(':');
            else exponentSeen = AppendField(q, UnitWidth(static_cast<UnitsCode>(k)));
            rest -= q * unitsPerField;
            started = true;
        }
        unitsPerField /= UnitFactor(static_cast<UnitsCode>(k - 1));
    }
    if (!printed.empty()) printed.pop_back();
}
}  // namespace

double TimeFormat::Convert(double x, UnitsCode toCode) const {
    for (unsigned k = code; k > toCode; --k) x *= UnitFactor(static_cast<UnitsCode>(k - 1));
    for (unsigned k = code; k < toCode; ++k) x /= UnitFactor(static_cast<UnitsCode>(k));
    return x;
}

std::int16_t TimeFormat::MaxColons() const {
    // Codes beyond years (only from a damaged file) allow no colon.
    return static_cast<std::int16_t>(code < UnitsYears ? UnitsYears - code : 0);
}

const char* TimeFormat::Format(double x, int, bool grouped) const {
    const double magnitude = std::fabs(x);
    printed.clear();
    if (!std::isfinite(magnitude)) {
        // No fields to split: shown as the plain format shows it.
        char text[8];
        printed.assign(text, PrintSignificant(text, sizeof text, magnitude, 14));
    } else if (magnitude < UnitFactor(code)) {
        printed = std::to_string(static_cast<int>(magnitude));
    } else {
        PrintFields(magnitude, code);
    }
    if (printed.empty()) printed = "0";
    return grouped ? GroupDigits(printed.c_str(), printed.size(), x < 0) : printed.c_str();
}

double TimeFormat::Parse(const char* text, int& length, bool localized) const {
    int end = 0;
    while (end < length && text[end]) ++end;
    double later = 0;  // the fields after the first, in base units
    double multiplier = 1;
    unsigned k = code;
    int fieldLength = 0;
    for (int i = end - 1; i >= 0; --i) {
        if (text[i] != ':') {
            ++fieldLength;
            continue;
        }
        if (i < end - 1) later += NumberFormat::Parse(text + i + 1, fieldLength, localized) * multiplier;
        fieldLength = 0;
        multiplier *= UnitFactor(static_cast<UnitsCode>(k));
        if (k <= UnitsYears) ++k;
    }
    const double first = NumberFormat::Parse(text, fieldLength, localized);
    // The sign in front applies to the whole time, so -01:30 reads back as
    // the -90 minutes it shows.
    const double sum = first * multiplier + (std::signbit(first) ? -later : later);
    // Fields overflowing to infinities of both signs hold no number.
    return std::isnan(sum) ? 0 : sum;
}
