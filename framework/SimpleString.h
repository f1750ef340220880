#pragma once
// A small owned text. A null text stands for the empty one, so an empty
// SimpleString holds no heap memory. The size field follows the text: after
// an assignment or an append it is the length plus one (0 when empty); after
// construction with a capacity it is that capacity.
#include <cstddef>

class SimpleString {
public:
    // Asks for a writable buffer of `size` characters plus the terminator,
    // holding the empty text (for calls that fill at most `size` bytes).
    struct Capacity {
        std::size_t size;
    };

    SimpleString() noexcept = default;
    SimpleString(const char* text);  // NOLINT: converting, like the text it copies
    explicit SimpleString(Capacity capacity);
    SimpleString(const SimpleString& other);
    SimpleString(SimpleString&& other) noexcept;
    SimpleString& operator=(const SimpleString& other);
    SimpleString& operator=(SimpleString&& other) noexcept;
    ~SimpleString();

    // Replaces the text by a copy of `text`; null or "" leaves size 0 and no text.
    void Assign(const char* text);
    // Replaces the text by a copy of the first `length` characters of `text`
    // (fewer when a NUL comes first); an empty result leaves no text.
    void Assign(const char* text, std::size_t length);
    // The old text followed by `text`, in a new buffer.
    void Append(const char* text);
    // Loads string resource `id` of the program (at most 260 characters) and
    // assigns it; returns Text(). Needs the Win32 shell, so it is defined in
    // framework/SimpleStringResource.cpp, which only the programs link.
    const char* LoadResource(unsigned id);

    // The heap copy, or null for the empty text.
    const char* Text() const noexcept { return text; }
    // The text, or "" for the empty text; never null.
    const char* CStr() const noexcept { return text ? text : ""; }
    // The writable buffer of a capacity-constructed string (null when empty).
    char* Buffer() noexcept { return text; }
    std::size_t Size() const noexcept { return size; }
    std::size_t Length() const noexcept;
    bool Empty() const noexcept { return !text || !*text; }

private:
    void Release() noexcept;

    std::size_t size = 0;
    char* text = nullptr;
};
