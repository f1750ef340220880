#include "numbers/Number.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "numbers/NumberGlobals.h"
#include "numbers/NumberText.h"

namespace {
// Tape file fields are little-endian whatever the machine.
void PutLittleEndian(unsigned char* out, std::uint64_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

std::uint64_t GetLittleEndian(const unsigned char* in, int bytes) {
    std::uint64_t bits = 0;
    for (int i = 0; i < bytes; ++i) bits |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return bits;
}

std::uint64_t BitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double DoubleOf(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// A sum whose magnitude shrank has lost |e_old - e_new| leading digits to
// cancellation; only 14 minus that many are meaningful, so the rest (the
// noise of base-2 fractions) is rounded away.
double WithoutCancellationNoise(double old, double sum) {
    if (!std::isfinite(sum) || std::fabs(sum) >= std::fabs(old)) return sum;
    int precision = 14 - std::abs(PrintedExponent(old) - PrintedExponent(sum));
    if (precision < 0) precision = 0;
    char text[32];
    const std::size_t length = PrintSignificant(text, sizeof text, sum, precision);
    return ReadDouble(text, text + length);
}
}  // namespace

Number::Number(double value, UnitsCode code) : value(value), format(NumberFormat(UnitsPlain)) {
    SetFormat(PendingUnits ? PendingUnits : code);
}

Number::~Number() = default;

Number::FormatObject Number::MakeFormat(UnitsCode family, UnitsCode code) {
    if (family == UnitsTimeFamily) return FormatObject(std::in_place_type<TimeFormat>, code);
    return FormatObject(std::in_place_type<NumberFormat>, code);
}

void Number::SetFormat(UnitsCode code) {
    family = UnitFamily(code);
    format = MakeFormat(family, code);
    textValid = false;
}

double Number::Set(double x) {
    textValid = false;
    return value = x;
}

double Number::Multiply(double x) { return Set(value * x); }

double Number::Divide(double x) { return Set(value / x); }

double Number::Add(double x) { return Set(WithoutCancellationNoise(value, value + x)); }

double Number::Subtract(double x) { return Add(-x); }

// A plain number's text is written straight into its own buffer, which is
// made once with room for any of them: remaking a text then costs no
// allocation and no copy.
const char* Number::Text() const {
    if (textValid) return text.CStr();
    textValid = true;
    if (const NumberFormat* plain = std::get_if<NumberFormat>(&format)) {
        if (text.Size() < TextRoom) text = SimpleString(SimpleString::Capacity{TextRoom});
        if (plain->DisplayText(value, text.Buffer(), TextRoom) != 0) return text.CStr();
    }
    text.Assign(GetFormat().Format(value, 1, true));
    return text.CStr();
}

double Number::ValueIn(UnitsCode code) const {
    return UnitFamily(code) == family ? GetFormat().Convert(value, code) : value;
}

void Number::PutRecord(unsigned char (&record)[RecordSize]) const {
    PutLittleEndian(record, family, 2);
    PutLittleEndian(record + 2, Code(), 2);
    PutLittleEndian(record + 4, BitsOf(value), 8);
}

bool Number::WriteNumber(std::FILE* stream) const {
    unsigned char record[RecordSize];
    PutRecord(record);
    return std::fwrite(record, 1, sizeof record, stream) == sizeof record;
}

bool Number::ReadNumber(std::FILE* stream, float fileVersion) {
    unsigned char record[12];
    // Files up to version 2.01 hold only the value.
    const bool typed = fileVersion > 2.01;
    const std::size_t size = typed ? 12 : 8;
    if (std::fread(record, 1, size, stream) != size) return false;
    const UnitsCode readFamily = typed ? static_cast<UnitsCode>(GetLittleEndian(record, 2)) : UnitsPlain;
    const UnitsCode readCode = typed ? static_cast<UnitsCode>(GetLittleEndian(record + 2, 2)) : UnitsPlain;
    value = DoubleOf(GetLittleEndian(typed ? record + 4 : record, 8));
    family = readFamily;
    format = MakeFormat(readFamily, readCode);
    textValid = false;
    return true;
}
