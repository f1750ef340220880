#pragma once
// The shell's side of framework/Utf16.h: the same conversions for the
// system's wchar_t, which is a UTF-16 unit on Windows.
#include <string>

#include "framework/Utf16.h"
#include "framework/Win32.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t holds one UTF-16 unit");

// UTF-8 `text` for a W function; false (and `out` empty) when `text` is
// not valid UTF-8.
inline bool ToWide(const char* text, std::wstring& out) {
    std::u16string wide;
    const bool valid = Utf8ToUtf16(text, wide);
    out.assign(wide.begin(), wide.end());
    return valid;
}

// What a W function gave, as UTF-8; empty when it is not valid UTF-16 (a
// name no UTF-8 text can stand for). `length` -1: up to the NUL.
inline std::string FromWide(const wchar_t* text, std::size_t length = std::wstring::npos) {
    if (!text) return std::string();
    if (length == std::wstring::npos) length = std::char_traits<wchar_t>::length(text);
    std::string out;
    Utf16ToUtf8(reinterpret_cast<const char16_t*>(text), length, out);
    return out;
}

// One of the program's own texts (a message, a caption, a dialog filter) for
// a W function: UTF-8 when it is valid UTF-8, which plain ASCII and every
// name the program holds are, else a text in the code page.
inline std::wstring WideProgramText(const char* text, std::size_t length) {
    if (!text || length == 0) return std::wstring();
    std::u16string wide;
    if (Utf8ToUtf16(std::string(text, length).c_str(), wide) && !wide.empty())
        return std::wstring(wide.begin(), wide.end());
    const int size = MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), nullptr, 0);
    std::wstring out(size > 0 ? size : 0, L'\0');
    if (size > 0) MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), &out[0], size);
    return out;
}

// True when the code page spells `text` exactly, with no best-fit letter.
inline bool FitsCodePage(const std::wstring& text) {
    if (text.empty()) return true;
    BOOL defaulted = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, &defaulted);
    return size > 0 && !defaulted;
}

inline bool FitsCodePage(const char* text) {
    std::wstring wide;
    return ToWide(text, wide) && FitsCodePage(wide);
}

// A name for the few calls that take names only in the code page (the HTML
// Help viewer's A entry): the name itself when the code page spells it
// exactly, else the system's short form of it when that is plain ASCII, else
// empty: a look-alike of the name is never given.
inline std::string CodePageName(const char* name) {
    std::wstring wide;
    if (!ToWide(name, wide) || wide.empty()) return std::string();
    if (!FitsCodePage(wide)) {
        wchar_t shortName[MAX_PATH + 1] = L"";
        const DWORD length = GetShortPathNameW(wide.c_str(), shortName, MAX_PATH + 1);
        if (length == 0 || length > MAX_PATH) return std::string();
        for (const wchar_t* c = shortName; *c; ++c) {
            if (*c >= 0x80) return std::string();
        }
        wide = shortName;
    }
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size : 1, '\0');
    if (size > 0) WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &out[0], size, nullptr, nullptr);
    out.pop_back();
    return out;
}

// Number text, whose grouping character may be one the code page lacks
// (U+202F, the French narrow no-break space, on a Western system), holds a
// stand-in byte for it, which becomes the real character on its way to the
// screen, the printer or the clipboard, and back. The program's own texts
// in the code page and the text import's UTF-8 go to the W functions here
// too.
class WideText {
public:
    static std::wstring FromUtf8(const std::string& text);
    static std::wstring FromCodePage(const char* text, std::size_t size);
    // Code-page bytes as UTF-8.
    static std::string Utf8FromCodePage(const char* text, std::size_t size);

    // Number text with the grouping stand-in as the real character; when
    // `fontContext` is given and its font has no glyph for that character,
    // the stand-in stays (a no-break space shows rather than a box).
    static std::wstring FromNumberText(const char* text, std::size_t size, HDC fontContext = nullptr);
    // The same for the window `control`, in the font it shows text in.
    static std::wstring FromNumberTextFor(HWND control, const char* text, std::size_t size);
    // Wide number text (an edit control's) back in the code page, the real
    // grouping character as the stand-in.
    static std::string NumberTextFromWide(const wchar_t* text, std::size_t size);

    // The byte the number texts hold for the locale's grouping character,
    // and that character; a stand-in of 0 means none is needed.
    static void SetGroupingStandIn(char standIn, wchar_t grouping);
};
