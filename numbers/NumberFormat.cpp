#include "numbers/NumberFormat.h"

#include <cmath>
#include <cstring>

#include "numbers/NumberGlobals.h"
#include "numbers/NumberText.h"

namespace {
// Longest localized number the parser copies.
constexpr int kMaxLocalized = 327;

// A plain text is at most "1.2345678901234e-308" long, or 14 digits and 4
// decimals: the buffer has ample room, and the printers refuse rather than
// overrun.
char printed[64];

bool HasPositiveExponent(const char* text, std::size_t length) {
    for (std::size_t i = 0; i + 1 < length; ++i)
        if (text[i] == 'e' && text[i + 1] == '+') return true;
    return false;
}

// Decimals as the formats use it: 0..4, or -1 for any other value.
int EffectiveDecimals() { return Decimals >= 0 && Decimals <= 4 ? Decimals : -1; }

// The bare magnitude of x as Format prints it in `mode`, into `out` (`size`
// bytes, terminated); returns its length.
std::size_t PrintMagnitude(char* out, std::size_t size, double x, int mode) {
    const double magnitude = std::fabs(x);
    std::size_t length = PrintSignificant(out, size - 1, magnitude, 14);
    const int decimals = EffectiveDecimals();
    // Exponent-form large numbers keep that form; tiny ones become fixed.
    if (mode == 1 && decimals >= 0 && !HasPositiveExponent(out, length))
        length = PrintFixed(out, size - 1, magnitude, decimals);
    out[length] = '\0';
    return length;
}

std::size_t CountChars(const char* text, int length) {
    if (length <= 0) return 0;
    const void* nul = std::memchr(text, '\0', static_cast<std::size_t>(length));
    return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : static_cast<std::size_t>(length);
}
}  // namespace

double NumberFormat::Convert(double x, UnitsCode) const { return x; }

std::int16_t NumberFormat::MaxColons() const { return 0; }

const char* NumberFormat::Format(double x, int mode, bool grouped) const {
    const std::size_t length = PrintMagnitude(printed, sizeof printed, x, mode);
    return grouped ? GroupDigits(printed, length, x < 0) : printed;
}

std::size_t NumberFormat::DisplayText(double x, char* out, std::size_t room) const {
    char magnitude[sizeof printed];
    const std::size_t length = PrintMagnitude(magnitude, sizeof magnitude, x, 1);
    return GroupDigitsInto(out, room, magnitude, length, x < 0);
}

double NumberFormat::Parse(const char* text, int& length, bool localized) const {
    const std::size_t available = CountChars(text, length);
    if (!localized) return ReadDouble(text, text + available);

    char copy[kMaxLocalized];
    int copied = 0;
    for (std::size_t i = 0; i < available && copied < kMaxLocalized; ++i) {
        const char c = text[i];
        if (i == 0 && (c == '+' || c == '-')) {
            copy[copied++] = c;
        } else if (c == DecimalChar) {
            copy[copied++] = '.';
        } else if (c == ThousandsChar) {
            continue;
        } else if ((c == '+' || c == '-') && text[i - 1] != 'e' && text[i - 1] != 'E') {
            length = static_cast<int>(i);
            break;
        } else {
            copy[copied++] = c;
        }
    }
    return ReadDouble(copy, copy + copied);
}
