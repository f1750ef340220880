/*
 * Writes and reads the tape-lines clipboard block. Encode lays out the header and records; a
 * reader calls RecordCount first, since ReadRecord and ReadNotes rely on its answer to stay within
 * the block. Doubles pass through one pair of byte-wise helpers, so neither the machine's byte
 * order nor the records' alignment matters.
 */
#include "tape/TapeLinesFormat.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "tape/TapeNotes.h"
#include "tape/TapeTrailer.h"

unsigned TapeLinesFormatId = 0;

namespace {
// Byte order is fixed by the format, not by the machine.
void PutDouble(unsigned char* out, double x) {
    // The double's bits are copied rather than reached through a cast pointer, which the aliasing
    // rules forbid.
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    for (int i = 0; i < 8; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

double GetDouble(const unsigned char* in) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t(in[i]) << (8 * i);
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}
}  // namespace

namespace TapeLinesFormat {

std::vector<unsigned char> Encode(const std::vector<TapeLinesRecord>& records) {
    // The zero fill supplies the header's two spare bytes, which nothing below writes. No records
    // still give a valid block of 10 bytes.
    std::vector<unsigned char> block(HeaderSize + RecordSize * records.size(), 0);
    PutDouble(block.data(), static_cast<double>(records.size()));
    unsigned char* out = block.data() + HeaderSize;
    for (const TapeLinesRecord& record : records) {
        PutDouble(out, record.value);
        out[8] = static_cast<unsigned char>(record.text[0]);
        out[9] = static_cast<unsigned char>(record.text[1]);
        out += RecordSize;
    }
    return block;
}

std::size_t RecordCount(const void* block, std::size_t size) {
    if (!block || size < HeaderSize) return 0;
    const double count = GetDouble(static_cast<const unsigned char*>(block));
    // Division drops a partial last record: 35 bytes hold (35 - 10) / 10 = 2 records.
    const std::size_t present = (size - HeaderSize) / RecordSize;
    // Written so that NaN fails every test and lands on 0.
    if (!(count >= 1.0)) return 0;
    // This must come before the cast: converting a double too large for size_t is undefined. An
    // infinite count also ends here, as the number present.
    if (count >= static_cast<double>(present)) return present;
    return static_cast<std::size_t>(std::trunc(count));
}

TapeLinesRecord ReadRecord(const void* block, std::size_t index) {
    // Nothing is checked against the block's size here; the caller's index is the only guard.
    const unsigned char* in = static_cast<const unsigned char*>(block) + HeaderSize + RecordSize * index;
    TapeLinesRecord record;
    record.value = GetDouble(in);
    record.text[0] = static_cast<char>(in[8]);
    record.text[1] = static_cast<char>(in[9]);
    return record;
}

std::vector<std::string> ReadNotes(const void* block, std::size_t size, std::size_t count) {
    std::vector<std::string> notes(count);
    const std::size_t end = HeaderSize + RecordSize * count;
    // Returning when nothing follows the records also keeps size - end below from wrapping around.
    if (!block || size <= end) return notes;
    TapeTrailer trailer;
    TapeTrailer::Parse(static_cast<const char*>(block) + end, size - end, trailer);
    // Decode's result can be ignored because it leaves notes untouched on failure, so damaged
    // notes stay empty strings.
    if (const std::string* payload = trailer.Find("NOTE")) TapeNotes::Decode(*payload, count, notes);
    return notes;
}

}  // namespace TapeLinesFormat
