/*
 * Packs the notes of a list of lines into a payload and unpacks it again. Each entry is a 16-bit
 * line index, a 16-bit byte length and the text, low bytes first; lines without a note take no
 * space. Decode accepts a payload whole or not at all.
 */
#include "tape/TapeNotes.h"

#include <cstdint>
#include <utility>

#include "tape/TapeNote.h"

namespace {
void AppendU16(std::string& out, std::size_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

std::size_t U16At(const std::string& in, std::size_t at) {
    return static_cast<unsigned char>(in[at]) | static_cast<std::size_t>(static_cast<unsigned char>(in[at + 1])) << 8;
}
}  // namespace

namespace TapeNotes {

std::string Encode(const std::vector<std::string>& notes) {
    std::string payload;
    // An index above 0xFFFF does not fit its field, so notes beyond it are not written.
    for (std::size_t index = 0; index < notes.size() && index <= 0xFFFF; ++index) {
        const std::string& note = notes[index];
        if (note.empty()) continue;
        const std::size_t length = note.size() < LongestNote ? note.size() : LongestNote;
        // The notes {"", "ab"} give the bytes 01 00 02 00 61 62.
        AppendU16(payload, index);
        AppendU16(payload, length);
        payload.append(note, 0, length);
    }
    return payload;
}

bool Decode(const std::string& payload, std::size_t count, std::vector<std::string>& notes) {
    std::vector<std::string> read(count);
    std::size_t at = 0;
    std::size_t next = 0;  // the lowest index the next entry may have
    while (at < payload.size()) {
        if (payload.size() - at < 4) return false;
        const std::size_t index = U16At(payload, at);
        const std::size_t length = U16At(payload, at + 2);
        at += 4;
        // Indices must rise strictly, which rules out duplicates. The length is compared with the
        // bytes left, so at never passes the payload's end.
        if (index < next || index >= count || length == 0 || length > LongestNote || payload.size() - at < length)
            return false;
        read[index] = BoundedNote(payload.substr(at, length));
        at += length;
        next = index + 1;
    }
    // Assigned only once every entry has passed, so a failure leaves the caller's notes as they
    // were.
    notes = std::move(read);
    return true;
}

}  // namespace TapeNotes
