/*
 * Builds a tape line and settles its shown symbol: op 43 with symbol 0 shows '+', the code's low
 * byte.
 */
#include "tape/TapeLine.h"

#include "numbers/NumberGlobals.h"

namespace {
char ShownSymbol(std::uint16_t op, char symbol) {
    if (symbol != 0) return symbol;
    return op == TapeOpBlank ? ' ' : static_cast<char>(op & 0xFF);
}
}  // namespace

TapeLine::TapeLine(double value, std::uint16_t op, char symbol, char prefix)
    : value(value, Units), prefix(prefix), symbol(ShownSymbol(op, symbol)), op(op) {}
