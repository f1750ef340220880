#include "numbers/Units.h"

#include <cstring>
#include <string>
#include <utility>

#include "numbers/NumberGlobals.h"

UnitsCode UnitFamily(UnitsCode code) { return code == UnitsPlain ? UnitsPlain : static_cast<UnitsCode>(code / 10); }

double UnitFactor(UnitsCode code) {
    switch (code) {
        case UnitsSeconds:
        case UnitsMinutes:
            return 60.0f;
        case UnitsHours:
            return 24.0f;
        case UnitsDays:
            return 365.0f;
        default:
            return 1.0f;
    }
}

int UnitWidth(UnitsCode code) {
    switch (code) {
        case UnitsSeconds:
        case UnitsMinutes:
        case UnitsHours:
            return 2;
        case UnitsDays:
            return 3;
        default:
            return 0;
    }
}

namespace {
// The result handed out and the one being built; swapped at the end, so a
// text taken from the previous result can be grouped again.
std::string groupResult;
std::string groupScratch;
}  // namespace

const char* GroupDigits(const char* text, std::size_t length, bool negative) {
    // Room for a separator after every digit, the sign and the terminator.
    groupScratch.resize(2 * length + 2);
    groupScratch.resize(GroupDigitsInto(&groupScratch[0], groupScratch.size(), text, length, negative));
    std::swap(groupResult, groupScratch);
    return groupResult.c_str();
}

std::size_t GroupDigitsInto(char* out, std::size_t room, const char* text, std::size_t length, bool negative) {
    const void* nul = length ? std::memchr(text, '\0', length) : nullptr;
    if (nul) length = static_cast<std::size_t>(static_cast<const char*>(nul) - text);
    std::size_t integerLength = 0;
    while (integerLength < length && text[integerLength] != '.' && text[integerLength] != 'e' &&
           text[integerLength] != ':')
        ++integerLength;

    // A locale without these characters has them as NUL, which must not end
    // the text: no separator then, and '.' stays.
    const char separator = ThousandsChar;
    const char decimal = DecimalChar ? DecimalChar : '.';
    const std::size_t separators = separator && integerLength > 3 ? (integerLength - 1) / 3 : 0;
    const std::size_t total = (negative ? 1 : 0) + length + separators;
    if (total + 1 > room) return 0;
    char* p = out;
    if (negative) *p++ = '-';
    // One separator after each leading group, the first of 1..3 digits.
    std::size_t untilSeparator = integerLength % 3 ? integerLength % 3 : 3;
    for (std::size_t k = 0; k < integerLength; ++k) {
        *p++ = text[k];
        if (--untilSeparator == 0) {
            if (separators && k + 1 < integerLength) *p++ = separator;
            untilSeparator = 3;
        }
    }
    for (std::size_t k = integerLength; k < length; ++k) *p++ = text[k] == '.' ? decimal : text[k];
    *p = '\0';
    return total;
}
