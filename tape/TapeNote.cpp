/*
 * Makes arbitrary bytes into a note and searches notes. BoundedNote walks the text one character
 * at a time, letting CharacterLength judge each position, and copies, blanks or replaces what it
 * finds there.
 */
#include "tape/TapeNote.h"

#include <algorithm>
#include <cctype>

namespace {
const char Replacement[] = "\xEF\xBF\xBD";

// The length of the UTF-8 character at `at` (1 to 4 bytes), or 0 when the
// bytes there are no character: a stray continuation byte, a cut sequence,
// an overlong form, a surrogate or a code point beyond U+10FFFF.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned long point = 0;
    // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        point = point << 6 | (next & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. E0 80 80 decodes to
    // 0, below 0x800, and is refused as overlong.
    const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}
}  // namespace

std::string BoundedNote(const std::string& text) {
    std::string note;
    std::size_t characters = 0;
    // The limit counts characters, not bytes, so a note of 80 four-byte characters takes 320
    // bytes.
    for (std::size_t at = 0; at < text.size() && characters < TapeNoteLimit; ++characters) {
        const std::size_t length = CharacterLength(text, at);
        // Only one byte is passed over, so that a good character right after a bad byte survives.
        // A text ending in the cut sequence E2 82 therefore gains two replacements, each counting
        // towards the limit.
        if (length == 0) {
            note += Replacement;
            ++at;
        } else if (length == 1) {
            const unsigned char c = static_cast<unsigned char>(text[at]);
            note += c < 0x20 || c == 0x7F ? ' ' : text[at];
            ++at;
        } else {
            note.append(text, at, length);
            at += length;
        }
    }
    return note;
}

bool NoteContains(const std::string& note, const std::string& text) {
    // Without this test std::search would find an empty text at the start of any note that is not
    // empty.
    if (text.empty()) return false;
    const auto same = [](char a, char b) {
        // The casts are needed because std::tolower is undefined for negative values other than
        // EOF, which UTF-8 bytes can be where char is signed.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(note.begin(), note.end(), text.begin(), text.end(), same) != note.end();
}
