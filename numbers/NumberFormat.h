#pragma once
// The plain decimal format of a Number: prints with up to 14 significant
// digits or the user's fixed decimals, grouped in the user's locale, and reads
// such text back.
#include <cstddef>

#include "numbers/Units.h"

class NumberFormat {
public:
    explicit NumberFormat(UnitsCode code) : code(code) {}
    virtual ~NumberFormat() = default;

    // x (in units of this format's code) expressed in units of `toCode`.
    virtual double Convert(double x, UnitsCode toCode) const;
    // How many ':' a typed number of this format may hold.
    virtual std::int16_t MaxColons() const;
    // mode 0: 14 significant digits; mode 1: also apply Decimals.
    // grouped false: the bare magnitude ('.' point, no sign, no separators);
    // grouped true: through GroupDigits. The text lives in a shared buffer
    // valid until the next Format or GroupDigits call.
    virtual const char* Format(double x, int mode, bool grouped) const;
    // Reads at most `length` characters of `text` (stopping early at a NUL).
    // Localized: the locale decimal character counts as '.', thousands
    // separators are skipped, and a '+' or '-' not after 'e'/'E' ends the
    // number: `length` is then set to its index. Text without a number is 0.
    virtual double Parse(const char* text, int& length, bool localized) const;
    // What NumberFormat::Format(x, 1, true) gives, written into `out`
    // (`room` bytes with the terminator) rather than the shared buffer;
    // returns its length, or 0 (nothing written) when it does not fit.
    std::size_t DisplayText(double x, char* out, std::size_t room) const;

    UnitsCode Code() const { return code; }

protected:
    UnitsCode code;
};
