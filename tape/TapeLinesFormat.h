#pragma once
// The tape-lines block: the program's own clipboard format, which carries
// tape lines between windows with their exact values and operators.
//
//   offset 0       8 bytes  the number of records, an IEEE double
//   offset 8       2 bytes  spare (written as zeros, never read)
//   offset 10+10i  8 bytes  record i's value, an IEEE double
//   offset 18+10i  2 bytes  record i's operator text, left-justified
//
// All numbers are little-endian. A block comes from whatever program put it
// on the clipboard, so the reader trusts its count only as far as the bytes
// that are really there. After the last counted record this program puts a
// tape file's trailer (TapeTrailer) with the lines' notes; a reader of the
// records alone never looks there, so such a block reads as before.
#include <cstddef>
#include <string>
#include <vector>

struct TapeLinesRecord {
    double value;
    // One or two operator characters; a NUL fills an unused second one.
    char text[2];
};

namespace TapeLinesFormat {
constexpr std::size_t HeaderSize = 10;
constexpr std::size_t RecordSize = 10;

// The whole block for these records: 10 x (n + 1) bytes.
std::vector<unsigned char> Encode(const std::vector<TapeLinesRecord>& records);

// How many records the block holds: its count truncated to an integer, but
// never more than its bytes hold; 0 for a count that is negative, NaN or
// below 1, and for a block too short for its header.
std::size_t RecordCount(const void* block, std::size_t size);

// Record `index` (which must be below RecordCount of the same block).
TapeLinesRecord ReadRecord(const void* block, std::size_t index);

// The notes of the `count` records (count: RecordCount of the same block),
// one per record, from the trailer after them; all empty when there is no
// trailer or its notes are damaged. Bytes after a whole notes chunk (the
// clipboard may round a block up) do not matter.
std::vector<std::string> ReadNotes(const void* block, std::size_t size, std::size_t count);
}  // namespace TapeLinesFormat

// The clipboard format id the shell registers for the block at start-up;
// the engine compares a paste's kind with it.
extern unsigned TapeLinesFormatId;
