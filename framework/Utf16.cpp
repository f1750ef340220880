/*
 * Converts strictly in both directions, one code point at a time. Utf8ToUtf16 takes points from
 * NextCodePoint and writes them as one or two units; Utf16ToUtf8 joins surrogate pairs and passes
 * each point to AppendUtf8. Either stops at the first invalid place and empties its output, so a
 * caller does not get half a text. The two queries at the end rest on a full conversion.
 */
#include "framework/Utf16.h"

#include <cstring>

namespace {
// Lies above U+10FFFF, so no decoded point can equal it. It only reports failure and is not
// written to the output.
constexpr char32_t Replaced = 0xFFFFFFFF;

bool Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point at `text[at]`, moving `at` past it; Replaced when the bytes
// there are no valid UTF-8 sequence.
char32_t NextCodePoint(const unsigned char* text, std::size_t size, std::size_t& at) {
    // The caller guarantees at < size. `least` below is the smallest point that needs a sequence
    // of that length; it exposes overlong forms, such as C0 80, which decodes to 0 where at least
    // 0x80 is required.
    const unsigned char lead = text[at++];
    if (lead < 0x80) return lead;
    int more;
    char32_t point;
    char32_t least;
    if ((lead & 0xE0) == 0xC0) {
        more = 1, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3, point = lead & 0x07, least = 0x10000;
    } else {
        return Replaced;
    }
    for (; more > 0; --more) {
        if (at >= size || !Continuation(text[at])) return Replaced;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (text[at++] & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (point < least || point > 0x10FFFF || surrogate) return Replaced;
    return point;
}

// Expects a point already checked to be a valid one. The branches write the leading bytes and
// share the last line for the final six bits: U+20AC gives E2, then 82, then AC.
void AppendUtf8(char32_t point, std::string& out) {
    if (point < 0x80) {
        out += static_cast<char>(point);
        return;
    }
    if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
    } else {
        if (point < 0x10000) {
            out += static_cast<char>(0xE0 | (point >> 12));
        } else {
            out += static_cast<char>(0xF0 | (point >> 18));
            out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        }
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (point & 0x3F));
}
}  // namespace

bool Utf8ToUtf16(const char* text, std::u16string& out) {
    out.clear();
    if (!text) return true;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const std::size_t size = std::strlen(text);
    for (std::size_t at = 0; at < size;) {
        const char32_t point = NextCodePoint(bytes, size, at);
        if (point == Replaced) {
            out.clear();
            return false;
        }
        if (point < 0x10000) {
            out += static_cast<char16_t>(point);
        } else {
            // The 20 bits left after subtracting 0x10000 are split in two tens: U+1F600 leaves
            // 0xF600, whose halves 0x3D and 0x200 give D83D DE00.
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return true;
}

bool Utf16ToUtf8(const char16_t* text, std::size_t length, std::string& out) {
    out.clear();
    for (std::size_t at = 0; at < length; ++at) {
        char32_t point = text[at];
        // A low surrogate met here has no partner, since a valid pair is consumed whole below.
        if (point >= 0xDC00 && point <= 0xDFFF) {
            out.clear();
            return false;
        }
        if (point >= 0xD800 && point <= 0xDBFF) {
            const bool paired = at + 1 < length && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
            if (!paired) {
                out.clear();
                return false;
            }
            // The increment steps over the low half, so that the loop does not meet it again as a
            // lone one.
            point = 0x10000 + ((point - 0xD800) << 10) + (text[++at] - 0xDC00);
        }
        AppendUtf8(point, out);
    }
    return true;
}

bool IsUtf8(const char* text) { return Utf16Length(text) != std::string::npos; }

std::size_t Utf16Length(const char* text) {
    std::u16string wide;
    return Utf8ToUtf16(text, wide) ? wide.size() : std::string::npos;
}
