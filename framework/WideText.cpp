#include "framework/WideText.h"

#include <climits>

#include "framework/Win32.h"

namespace {
// Zero switches the exchange off; otherwise the conversions look for `standInShown`, not for this
// byte.
char standInByte = 0;
wchar_t standInShown = 0;   // what the code page makes of the stand-in byte
wchar_t realGrouping = 0;

std::wstring CodePageToWide(UINT codePage, const char* bytes, std::size_t size) {
    // The system call takes an int length and treats 0 as an error, so both cases end here with an
    // empty text.
    if (size == 0 || size > INT_MAX) return std::wstring();
    const int length = static_cast<int>(size);
    const int units = MultiByteToWideChar(codePage, 0, bytes, length, nullptr, 0);
    if (units <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(codePage, 0, bytes, length, &wide[0], units);
    return wide;
}

std::string WideToCodePage(UINT codePage, const wchar_t* text, std::size_t size) {
    if (size == 0 || size > INT_MAX) return std::string();
    const int length = static_cast<int>(size);
    const int bytes = WideCharToMultiByte(codePage, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return std::string();
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, 0, text, length, &out[0], bytes, nullptr, nullptr);
    return out;
}

bool FontHas(HDC context, wchar_t c) {
    WORD glyph = 0;
    // With this flag a character missing from the context's selected font is reported as glyph
    // 0xFFFF.
    return GetGlyphIndicesW(context, &c, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 && glyph != 0xFFFF;
}
}  // namespace

std::wstring WideText::FromUtf8(const std::string& text) { return CodePageToWide(CP_UTF8, text.data(), text.size()); }

std::wstring WideText::FromCodePage(const char* text, std::size_t size) { return CodePageToWide(CP_ACP, text, size); }

std::string WideText::Utf8FromCodePage(const char* text, std::size_t size) {
    const std::wstring wide = FromCodePage(text, size);
    return WideToCodePage(CP_UTF8, wide.data(), wide.size());
}

std::wstring WideText::FromNumberText(const char* text, std::size_t size, HDC fontContext) {
    std::wstring wide = FromCodePage(text, size);
    // Without a context there is no font to ask, and the real character is used.
    if (standInByte && (!fontContext || FontHas(fontContext, realGrouping)))
        for (wchar_t& c : wide)
            if (c == standInShown) c = realGrouping;
    return wide;
}

std::string WideText::NumberTextFromWide(const wchar_t* text, std::size_t size) {
    std::wstring wide(text, size);
    // This must precede the conversion: a code page without the grouping character would replace
    // it with a default one.
    if (standInByte)
        for (wchar_t& c : wide)
            if (c == realGrouping) c = standInShown;
    return WideToCodePage(CP_ACP, wide.data(), wide.size());
}

void WideText::SetGroupingStandIn(char standIn, wchar_t grouping) {
    standInByte = standIn;
    realGrouping = grouping;
    // In code page 1252, for example, byte 0xA0 shows as U+00A0. A byte that does not give exactly
    // one unit cannot be recognized in wide text, so the exchange is then switched off.
    const std::wstring shown = standIn ? FromCodePage(&standIn, 1) : std::wstring();
    standInShown = shown.size() == 1 ? shown[0] : 0;
    if (!standInShown) standInByte = 0;
}

std::wstring WideText::FromNumberTextFor(HWND window, const char* text, std::size_t size) {
    HDC context = GetDC(window);
    if (!context) return FromNumberText(text, size);
    // A window that was given no font returns null here, and the context's default font is
    // measured instead.
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font ? SelectObject(context, font) : nullptr;
    std::wstring wide = FromNumberText(text, size, context);
    // The window's font must be out of the context before that is released.
    if (previous) SelectObject(context, previous);
    ReleaseDC(window, context);
    return wide;
}
