#pragma once
// A quantity the calculator shows or keeps: an IEEE double with the format
// object that prints and reads it, its unit family and a cached display text.
#include <cstdio>
#include <variant>

#include "framework/SimpleString.h"
#include "numbers/NumberFormat.h"
#include "numbers/TimeFormat.h"
#include "numbers/Units.h"

class Number {
public:
    // A non-zero PendingUnits replaces `code`.
    explicit Number(double value = 0.0, UnitsCode code = UnitsPlain);
    // Copies clone the format object.
    Number(const Number& other) = default;
    Number& operator=(const Number& other) = default;
    ~Number();

    // Replaces the format object by one for `code` (a TimeFormat for the time
    // family, a NumberFormat otherwise).
    void SetFormat(UnitsCode code);

    // Each makes the text stale and returns the new value.
    double Set(double x);
    double Multiply(double x);
    double Divide(double x);
    // value + x / value - x, rounded to the digits that survive when the
    // magnitude shrinks (100.1 - 100 gives 0.1).
    double Add(double x);
    double Subtract(double x);

    // The display text (Format mode 1, grouped), made on first use after a
    // change and kept until the next one. Valid while the Number is unchanged.
    const char* Text() const;
    // The value in units of `code` when `code` is of the same family.
    double ValueIn(UnitsCode code) const;

    // Tape file record: family, code (16-bit little-endian each), value
    // (8-byte little-endian IEEE double). Return false on a write error.
    bool WriteNumber(std::FILE* stream) const;
    // The same record into `record`, for a file that is put together in memory.
    static constexpr std::size_t RecordSize = 12;
    void PutRecord(unsigned char (&record)[RecordSize]) const;
    // Files of version 2.01 or older hold only the value (family and code
    // become 241). Returns false on a short read; the Number is then unchanged.
    bool ReadNumber(std::FILE* stream, float fileVersion);

    double Value() const { return value; }
    UnitsCode Family() const { return family; }
    UnitsCode Code() const { return GetFormat().Code(); }
    const NumberFormat& GetFormat() const {
        if (const TimeFormat* time = std::get_if<TimeFormat>(&format)) return *time;
        return *std::get_if<NumberFormat>(&format);
    }

    // For the entry's number keeping, which keeps its typed text in this
    // Number's text buffer: the buffer itself and the flag that says that the
    // value matches it.
    SimpleString& TextBuffer() { return text; }
    bool TextValid() const { return textValid; }
    void SetTextValid(bool valid) { textValid = valid; }

private:
    // The format object is held in the Number itself rather than on the heap:
    // every tape line and result has one, and making one must cost no
    // allocation. It is owned all the same, lives as long as the Number and
    // is replaced only by SetFormat (and ReadNumber).
    using FormatObject = std::variant<NumberFormat, TimeFormat>;
    // Bytes of the text buffer a plain number's text is written into.
    static constexpr std::size_t TextRoom = 40;
    static FormatObject MakeFormat(UnitsCode family, UnitsCode code);

    mutable bool textValid = false;
    double value;
    mutable SimpleString text;
    UnitsCode family = UnitsPlain;
    FormatObject format;
};
