#pragma once
// One line of the tape: a number and the two-character operator column
// (prefix, symbol), with the operator code the engine replays it by. A symbol
// of ' ' marks a line that shows no number (blank, break and separator lines).
#include <cstdint>
#include <string>

#include "numbers/Number.h"

// Operator codes with a meaning of their own on the tape.
constexpr std::uint16_t TapeOpBreak = 27;  // bounds recalculation
constexpr std::uint16_t TapeOpBlank = 10;  // blank and separator lines

class TapeLine {
public:
    // `value` takes the current Units (or the override in force). Symbol 0
    // means the low byte of `op`, except that op 10 shows a space.
    TapeLine(double value, std::uint16_t op, char symbol, char prefix);

    Number value;
    char prefix;
    char symbol;
    std::uint16_t op;
    // The number was taken from the result shown (an operator pressed right
    // after =, T, S or a function), not typed: a replay gives it the value
    // reached at this line, and editing the number makes it typed.
    bool carried = false;
    // The user's label of the line: UTF-8, at most TapeNoteLimit characters
    // (BoundedNote), empty for none. It never takes part in a calculation.
    std::string note;
};
