/*
 * Keeps a NUL-terminated text in a new[] buffer that belongs to one object, or in a null pointer.
 * Copies and assignments all end in the counted Assign, which turns an empty result into null,
 * while moves hand the buffer over and leave the source null with size 0.
 */
#include "framework/SimpleString.h"

#include <cstring>
#include <utility>

namespace {
// A heap copy of `length` characters of `text` followed by `more`.
char* Join(const char* text, std::size_t length, const char* more, std::size_t moreLength) {
    char* copy = new char[length + moreLength + 1];
    // The length checks keep null pointers away from memcpy: Assign passes a null `more`, Append
    // may pass a null `text`.
    if (length) std::memcpy(copy, text, length);
    if (moreLength) std::memcpy(copy + length, more, moreLength);
    copy[length + moreLength] = '\0';
    return copy;
}
}  // namespace

SimpleString::SimpleString(const char* text) { Assign(text); }

// Only the first byte is set; the rest stays uninitialised for the caller to fill. A capacity of
// 260 allocates 261 bytes.
SimpleString::SimpleString(Capacity capacity) : size(capacity.size), text(new char[capacity.size + 1]) {
    text[0] = '\0';
}

// Copies the text, not the capacity: the copy of a buffer still empty has size 0 and a null
// Buffer().
SimpleString::SimpleString(const SimpleString& other) { Assign(other.text); }

SimpleString::SimpleString(SimpleString&& other) noexcept
    : size(std::exchange(other.size, 0)), text(std::exchange(other.text, nullptr)) {}

SimpleString& SimpleString::operator=(const SimpleString& other) {
    Assign(other.text);
    return *this;
}

SimpleString& SimpleString::operator=(SimpleString&& other) noexcept {
    if (this != &other) {
        Release();
        size = std::exchange(other.size, 0);
        text = std::exchange(other.text, nullptr);
    }
    return *this;
}

SimpleString::~SimpleString() { Release(); }

void SimpleString::Assign(const char* newText) { Assign(newText, newText ? std::strlen(newText) : 0); }

void SimpleString::Assign(const char* newText, std::size_t length) {
    if (newText) {
        // Cuts the length at an embedded NUL: "ab\0cd" with length 5 becomes length 2, stored with
        // size 3.
        const void* nul = std::memchr(newText, '\0', length);
        if (nul) length = static_cast<std::size_t>(static_cast<const char*>(nul) - newText);
    } else {
        length = 0;
    }
    // The copy is made before the old text goes, so a text taken from this
    // string itself stays readable.
    char* copy = length ? Join(newText, length, nullptr, 0) : nullptr;
    Release();
    text = copy;
    size = length ? length + 1 : 0;
}

void SimpleString::Append(const char* more) {
    const std::size_t length = Length();
    const std::size_t moreLength = more ? std::strlen(more) : 0;
    // Joined before Release, so `more` may point into this string's own text.
    char* joined = Join(text, length, more, moreLength);
    Release();
    text = joined;
    size = length + moreLength + 1;
}

std::size_t SimpleString::Length() const noexcept { return text ? std::strlen(text) : 0; }

void SimpleString::Release() noexcept {
    delete[] text;
    text = nullptr;
    size = 0;
}
