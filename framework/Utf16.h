#pragma once
// The one place where names and texts change between UTF-8, which the
// program keeps them in, and UTF-16, which the system's W functions take.
// Both directions are strict: a text that is not valid in its encoding
// (a stray byte, an overlong form, a lone surrogate, a code point past
// U+10FFFF) is refused rather than guessed at, so that no name ever turns
// into another one.
#include <cstddef>
#include <string>

// UTF-8 `text` as UTF-16 in `out`; false (and `out` empty) when `text` is
// not valid UTF-8. A null text is the empty one.
bool Utf8ToUtf16(const char* text, std::u16string& out);
// `length` UTF-16 units from `text` as UTF-8 in `out`; false (and `out`
// empty) when they are not valid UTF-16.
bool Utf16ToUtf8(const char16_t* text, std::size_t length, std::string& out);
// True when `text` is valid UTF-8 (plain ASCII is).
bool IsUtf8(const char* text);
// UTF-16 units that UTF-8 `text` takes, or npos when it is not valid UTF-8.
std::size_t Utf16Length(const char* text);
