/*
 * Converts dialog units to pixels, horizontally for divisor 4 and vertically for any other,
 * scaling from the 96-DPI units when another DPI is set.
 */
#include "framework/ScaleDialogUnits.h"

#include "framework/AppContext.h"
#include "framework/DpiScale.h"

#include <cstdint>

int ScaleDialogUnits(int value, int divisor) {
    const bool horizontal = divisor == 4;
    if (AppContext::unitsDpi != 0 && AppContext::unitsDpi != ReferenceDpi)
        return ScaleUnitsForDpi(value, horizontal ? AppContext::referenceUnitX : AppContext::referenceUnitY, divisor,
                                AppContext::unitsDpi);
    const unsigned base = horizontal ? AppContext::baseUnitX : AppContext::baseUnitY;
    // Keeps the low 16 bits, and the division drops the remainder: 5 units at base 7 give 35 / 4 =
    // 8, where ScaleUnitsForDpi would round to 9.
    const auto product = static_cast<std::uint16_t>(static_cast<unsigned>(value) * base);
    return product / static_cast<std::uint16_t>(divisor);
}
