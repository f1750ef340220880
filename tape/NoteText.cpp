#include "tape/NoteText.h"

#include <vector>

std::wstring WideNote(const std::string& note) {
    if (note.empty()) return std::wstring();
    const int length = MultiByteToWideChar(CP_UTF8, 0, note.data(), static_cast<int>(note.size()), nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, note.data(), static_cast<int>(note.size()), &wide[0], length);
    return wide;
}

std::string NarrowNote(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &narrow[0], length, nullptr, nullptr);
    return narrow;
}

std::string ControlNote(HWND control) {
    const int length = GetWindowTextLengthW(control);
    if (length <= 0) return std::string();
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(control, text.data(), length + 1);
    return NarrowNote(std::wstring(text.data(), static_cast<std::size_t>(got > 0 ? got : 0)));
}
