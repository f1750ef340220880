#pragma once
// Other programs' text as UTF-8: a file's bytes by their byte order mark,
// else as UTF-8 when they are valid UTF-8, else in the system's code page;
// the clipboard's UTF-16 and code-page texts as they are declared.
#include <cstddef>
#include <string>

class TextDecoding {
public:
    // Converts code-page bytes to UTF-8. The shell installs the system's
    // conversion; until then (and in tests) the bytes are read as Latin-1.
    using CodePageReader = std::string (*)(const char* bytes, std::size_t size);
    static void SetCodePageReader(CodePageReader reader);

    // A file's bytes: UTF-8 (with or without its BOM), UTF-16LE or UTF-16BE
    // with their BOM, or code-page text. NUL characters are left out.
    static std::string FromFile(const char* bytes, std::size_t size);
    // UTF-16LE code units, up to the first NUL or the end of the bytes (an
    // odd last byte is ignored); a lone surrogate becomes U+FFFD.
    static std::string FromUtf16(const char* bytes, std::size_t size, bool bigEndian = false);
    // Code-page text up to its first NUL or the end of the bytes.
    static std::string FromCodePage(const char* bytes, std::size_t size);
    // Whether the bytes are well-formed UTF-8 (no overlong forms, no
    // surrogates, nothing above U+10FFFF).
    static bool IsUtf8(const char* bytes, std::size_t size);
    // Appends code point `c` as UTF-8.
    static void AppendUtf8(std::string& out, unsigned long c);
};
