// Formats arbitrary doubles (every bit pattern: infinities, NaNs, denormals,
// the largest values) with arbitrary settings, through every printer and
// every format of a Number. Each must end with a short text; a run that does
// not end is reported by libFuzzer's own timeout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/Number.h"
#include "engine/NumberGlobals.h"
#include "engine/NumberText.h"

namespace {
const UnitsCode kCodes[] = {UnitsPlain, UnitsSeconds, UnitsMinutes, UnitsHours, UnitsDays, UnitsYears, 2420, 2429};

void Check(bool holds) {
    if (!holds) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 12) return 0;
    double x;
    std::memcpy(&x, data, sizeof x);
    const UnitsCode code = kCodes[data[8] % (sizeof kCodes / sizeof kCodes[0])];
    Decimals = static_cast<std::int16_t>(static_cast<std::int8_t>(data[9]));
    DecimalChar = static_cast<char>(data[10]);
    ThousandsChar = static_cast<char>(data[11]);
    RebuildNumberChars();

    char text[400];
    for (int precision = 0; precision <= 17; ++precision)
        Check(PrintSignificant(text, sizeof text, x, precision) > 0);
    for (int decimals = 0; decimals <= 4; ++decimals) PrintFixed(text, sizeof text, x, decimals);
    const int exponent = PrintedExponent(x);
    Check(exponent >= -324 && exponent <= 308);

    const Number number(x, code);
    Check(std::strlen(number.Text()) < 64);
    for (int mode : {0, 1})
        for (bool grouped : {false, true}) Check(std::strlen(number.GetFormat().Format(x, mode, grouped)) < 64);
    return 0;
}
