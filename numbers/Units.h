#pragma once
// Units codes (kept in settings and tape files) and the helpers that describe
// them: the family a code belongs to, the size of its time field and the
// grouping of a printed number for display.
#include <cstddef>
#include <cstdint>

using UnitsCode = std::uint16_t;

constexpr UnitsCode UnitsPlain = 241;
constexpr UnitsCode UnitsSeconds = 2421;
constexpr UnitsCode UnitsMinutes = 2422;
constexpr UnitsCode UnitsHours = 2423;
constexpr UnitsCode UnitsDays = 2424;
constexpr UnitsCode UnitsYears = 2425;
// The family of every time code (UnitFamily of 2421..2425).
constexpr UnitsCode UnitsTimeFamily = 242;

// 241 for 241, otherwise code / 10.
UnitsCode UnitFamily(UnitsCode code);
// Units of this code in one unit of the next larger one (1 for any code
// without a larger unit).
double UnitFactor(UnitsCode code);
// Zero-padded width of the code's field in a printed time (0 = unpadded).
int UnitWidth(UnitsCode code);

// Display form of a printed magnitude: '-' in front when negative, the
// thousands separator in the integer part (the run before the first '.',
// 'e' or ':'), and '.' as the locale decimal character. Reads at most
// `length` characters (stopping early at a NUL). The result is NUL-terminated
// and lives in a buffer shared with the number formats: it stays valid until
// the next GroupDigits or NumberFormat::Format call.
const char* GroupDigits(const char* text, std::size_t length, bool negative);
// The same display form written into `out` (`room` bytes with the
// terminator); returns its length, or 0 (nothing written) when it does not
// fit.
std::size_t GroupDigitsInto(char* out, std::size_t room, const char* text, std::size_t length, bool negative);
