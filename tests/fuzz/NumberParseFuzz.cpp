// Feeds arbitrary bytes to the plain and time parsers (localized or not, with
// arbitrary locale characters) and formats what they read. The input is
// handed over without a terminator, so any read past its length is caught.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "numbers/Number.h"
#include "numbers/NumberGlobals.h"

namespace {
const UnitsCode kCodes[] = {UnitsPlain, UnitsSeconds, UnitsMinutes, UnitsHours, UnitsDays, UnitsYears, 2420, 2429};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const UnitsCode code = kCodes[data[0] % (sizeof kCodes / sizeof kCodes[0])];
    const bool localized = data[0] & 0x80;
    DecimalChar = static_cast<char>(data[1]);
    ThousandsChar = static_cast<char>(data[2]);
    Decimals = static_cast<std::int16_t>(static_cast<std::int8_t>(data[3]));
    const std::vector<char> text(data + 4, data + size);

    const Number number(0, code);
    int length = static_cast<int>(text.size());
    const double value = number.GetFormat().Parse(text.data(), length, localized);
    if (std::isnan(value) || length < 0 || length > static_cast<int>(text.size())) std::abort();

    Number shown(value, code);
    if (std::strlen(shown.Text()) > 64) std::abort();
    GroupDigits(text.data(), text.size(), value < 0);
    return 0;
}
