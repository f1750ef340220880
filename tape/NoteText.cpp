/*
 * Converts notes between the UTF-8 they are stored in and the UTF-16 that controls take, and
 * UTF-16 to the ANSI code page. Empty text and failed reads come back as empty strings.
 */
#include "tape/NoteText.h"

#include <vector>

#include "framework/WideText.h"

bool WideFromUtf8(const std::string& text, std::wstring& out) { return ToWide(text.c_str(), out); }

// A note is UTF-8 by BoundedNote.
std::wstring WideNote(const std::string& note) {
    std::wstring wide;
    ToWide(note.c_str(), wide);
    return wide;
}

std::string NarrowNote(const std::wstring& text) { return FromWide(text.data(), text.size()); }

std::string AnsiText(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int size = static_cast<int>(text.size());
    // The first call only measures: with the length passed explicitly, the count includes no
    // terminating NUL.
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), size, &narrow[0], length, nullptr, nullptr);
    return narrow;
}

std::string ControlNote(HWND control) {
    const int length = GetWindowTextLengthW(control);
    if (length <= 0) return std::string();
    // One unit more than the text, for the NUL that GetWindowTextW writes.
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(control, text.data(), length + 1);
    return NarrowNote(std::wstring(text.data(), static_cast<std::size_t>(got > 0 ? got : 0)));
}
