#include "framework/ScaleDialogUnits.h"

#include "framework/AppContext.h"

#include <cstdint>

int ScaleDialogUnits(int value, int divisor) {
    const unsigned base = divisor == 4 ? AppContext::baseUnitX : AppContext::baseUnitY;
    const auto product = static_cast<std::uint16_t>(static_cast<unsigned>(value) * base);
    return product / static_cast<std::uint16_t>(divisor);
}
