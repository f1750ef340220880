#pragma once
// Program-wide number settings. Start-up and the settings code set them from
// the settings file and the locale; the formats read them at every call, so a
// change shows at the next formatting.
#include <cstdint>

#include "framework/SimpleString.h"
#include "numbers/Units.h"

// Decimals for results: 0..4, or -1 for as many as needed. Any other value
// behaves as -1.
extern std::int16_t Decimals;
// Current units code (241 plain, 2421..2425 times).
extern UnitsCode Units;
// The user's decimal character and thousands separator (either may be NUL
// when the locale leaves it empty).
extern char DecimalChar;
extern char ThousandsChar;
// The characters that can belong to a number in text.
extern SimpleString NumberChars;
// When non-zero, every new Number takes this units code instead of the one
// asked for.
extern UnitsCode PendingUnits;

// NumberChars = "0123456789eE+-:" followed by DecimalChar and ThousandsChar;
// call after the locale characters were (re)read.
void RebuildNumberChars();
