/*
 * Decodes foreign bytes into UTF-8. A file's bytes are tried against the three byte order marks,
 * then checked by IsUtf8, and only what fails that goes to the code-page reader; the two other
 * entry points take the encoding as given by the caller. Latin-1 and UTF-16 text are both built up
 * one code point at a time through AppendUtf8. The reader is one shared pointer, so replacing it
 * changes the later results of FromFile and FromCodePage alike.
 */
#include "engine/TextDecoding.h"

#include <cstring>

namespace {
std::string Latin1(const char* bytes, std::size_t size) {
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < size; ++i) TextDecoding::AppendUtf8(out, static_cast<unsigned char>(bytes[i]));
    return out;
}

// Never null: SetCodePageReader puts Latin1 back when it is given null, so the callers use it
// unchecked.
TextDecoding::CodePageReader codePageReader = Latin1;

// The bytes before the first NUL, or all of them.
std::size_t UpToNul(const char* bytes, std::size_t size) {
    const void* nul = std::memchr(bytes, '\0', size);
    return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : size;
}

std::string WithoutNuls(const char* bytes, std::size_t size) {
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        if (bytes[i]) out.push_back(bytes[i]);
    return out;
}

bool StartsWith(const char* bytes, std::size_t size, const char* mark, std::size_t length) {
    return size >= length && std::memcmp(bytes, mark, length) == 0;
}

// UTF-16 code units to UTF-8; a NUL ends the text (`stopAtNul`) or is left out.
std::string Utf16(const char* bytes, std::size_t size, bool bigEndian, bool stopAtNul) {
    // Bytes go through unsigned char first; a negative char would otherwise spread its sign over
    // the upper bits. Only valid for i below units.
    const auto unit = [&](std::size_t i) -> unsigned {
        const unsigned a = static_cast<unsigned char>(bytes[2 * i]);
        const unsigned b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? a << 8 | b : b << 8 | a;
    };
    const std::size_t units = size / 2;
    std::string out;
    out.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        unsigned long c = unit(i);
        if (c == 0) {
            if (stopAtNul) break;
            continue;
        }
        // The test of i + 1 comes first, so that a high surrogate at the very end reads nothing
        // past the block. A pair gives one code point: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200
        // = 0x1F600, and the extra step skips its second half.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        TextDecoding::AppendUtf8(out, c);
    }
    return out;
}
}  // namespace

void TextDecoding::SetCodePageReader(CodePageReader reader) { codePageReader = reader ? reader : Latin1; }

std::string TextDecoding::FromFile(const char* bytes, std::size_t size) {
    if (StartsWith(bytes, size, "\xEF\xBB\xBF", 3)) return WithoutNuls(bytes + 3, size - 3);
    if (StartsWith(bytes, size, "\xFF\xFE", 2)) return Utf16(bytes + 2, size - 2, false, false);
    if (StartsWith(bytes, size, "\xFE\xFF", 2)) return Utf16(bytes + 2, size - 2, true, false);
    // NULs go before the check, so the code-page reader gets none from here. Empty text counts as
    // valid UTF-8 and returns without calling the reader.
    const std::string text = WithoutNuls(bytes, size);
    return IsUtf8(text.data(), text.size()) ? text : codePageReader(text.data(), text.size());
}

std::string TextDecoding::FromUtf16(const char* bytes, std::size_t size, bool bigEndian) {
    return Utf16(bytes, size, bigEndian, true);
}

std::string TextDecoding::FromCodePage(const char* bytes, std::size_t size) {
    return codePageReader(bytes, UpToNul(bytes, size));
}

bool TextDecoding::IsUtf8(const char* bytes, std::size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const auto* end = p + size;
    while (p < end) {
        const unsigned lead = *p++;
        if (lead < 0x80) continue;
        int more = 0;
        unsigned long c = 0;
        unsigned long least = 0;
        // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so none
        // of them may lead.
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1, c = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2, c = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3, c = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // Checked before the loop, which reads that many bytes unconditionally; a sequence cut
        // short at the end makes the whole text invalid.
        if (end - p < more) return false;
        for (int i = 0; i < more; ++i, ++p) {
            if ((*p & 0xC0) != 0x80) return false;
            c = c << 6 | (*p & 0x3F);
        }
        // The lead byte alone does not rule out everything: E0 80 80 gives 0, below its least of
        // 0x800, and F4 90 80 80 gives 0x110000, above the top.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    }
    return true;
}

// The range of c picks one to four bytes: 0xE9 becomes C3 A9. Surrogates and values above 0x10FFFF
// are not checked here; Utf16 replaces lone surrogates before calling.
void TextDecoding::AppendUtf8(std::string& out, unsigned long c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | c >> 18));
        out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}
