#include "tape/NoteText.h"

#include <vector>

bool WideFromUtf8(const std::string& text, std::wstring& out) {
    out.clear();
    if (text.empty()) return true;
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) return false;
    out.assign(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, &out[0], length);
    return true;
}

// A note is UTF-8 by BoundedNote.
std::wstring WideNote(const std::string& note) {
    std::wstring wide;
    WideFromUtf8(note, wide);
    return wide;
}

namespace {
std::string Narrow(const std::wstring& text, UINT codePage) {
    if (text.empty()) return std::string();
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), size, &narrow[0], length, nullptr, nullptr);
    return narrow;
}
}  // namespace

std::string NarrowNote(const std::wstring& text) { return Narrow(text, CP_UTF8); }

std::string AnsiText(const std::wstring& text) { return Narrow(text, CP_ACP); }

std::string ControlNote(HWND control) {
    const int length = GetWindowTextLengthW(control);
    if (length <= 0) return std::string();
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(control, text.data(), length + 1);
    return NarrowNote(std::wstring(text.data(), static_cast<std::size_t>(got > 0 ? got : 0)));
}
