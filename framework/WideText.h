#pragma once
// Text for and from the W functions: UTF-8 (the text import's), the system's
// code page (the program's own texts), and number text, whose grouping
// character may be one the code page lacks (U+202F, the French narrow
// no-break space, on a Western system). Number text then holds a stand-in
// byte for it, which becomes the real character on its way to the screen,
// the printer or the clipboard, and back.
#include <cstddef>
#include <string>

#include "framework/Win32.h"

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
