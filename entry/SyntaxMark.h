#pragma once
// The short mark the entry line shows in its left corner, so that the syntax
// in use can be seen without opening a menu: "Calc", "Add" or "RPN", and the
// time unit after it while the units are a time ("Add min").
#include <cstdint>
#include <string>

#include "numbers/Units.h"

class SyntaxMark {
public:
    // The mark for syntax 261, 262 or 263 (any other id: the calculator's)
    // and the units code (241 or none known: plain, no unit).
    static std::string Text(std::uint16_t syntaxId, UnitsCode units);
};
