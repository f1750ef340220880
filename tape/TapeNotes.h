#pragma once
// The notes of a run of tape lines as bytes: the payload of the "NOTE" chunk
// that tape files, the recovery file and the clipboard's tape-lines block
// carry after their line records. For each line with a note, in line order:
// the line's index as 2 bytes, the note's length in bytes as 2 bytes (both
// little-endian) and the note's UTF-8 bytes. Lines without a note take no
// room, so a run without notes has an empty payload.
#include <cstddef>
#include <string>
#include <vector>

namespace TapeNotes {
// The longest note in bytes: TapeNoteLimit characters of 4 bytes.
constexpr std::size_t LongestNote = 320;

// The payload of `notes` (one per line, empty: none).
std::string Encode(const std::vector<std::string>& notes);

// Reads a payload for `count` lines into `notes` (resized to `count`, each
// made a note by BoundedNote). False when the payload is damaged: an entry
// cut short, an index not above the one before or not below `count`, or a
// length of 0 or above LongestNote; `notes` is then left as it was.
bool Decode(const std::string& payload, std::size_t count, std::vector<std::string>& notes);
}  // namespace TapeNotes
