/*
 * Builds pseudo-random clipboard contents from a kind and a seed, and places such contents on the
 * Windows clipboard. ClipboardContents seeds one generator and passes it by reference to the
 * builder of the kind, so the text depends on the exact number and order of draws. PutOnClipboard
 * knows nothing of kinds: it copies each item's bytes into a global memory block and hands that
 * block to the system.
 */
#include "tests/gui/SoakClipboard.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <random>

#include "tests/gui/Harness.h"

namespace soak {

namespace {

std::string Format(const char* format, ...) {
    char text[64];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// One number as people type or paste them: plain, with decimals, negative,
// with thousands separators, in exponent form, with a currency sign or
// spaces, or with only a fraction. Each expression draws in the order the
// monkey tool's does (argument order included), so both make the same text.
std::string NumberText(std::mt19937& r) {
    switch (r() % 10) {
    case 0: return std::to_string(r() % 10);
    case 1:
    case 2: return std::to_string(r() % 100000);
    case 3: return Format("%u.%02u", (unsigned)(r() % 10000), (unsigned)(r() % 100));
    case 4: return Format("-%u.%u", (unsigned)(r() % 1000), (unsigned)(r() % 1000));
    // The first group runs from 1 to 999 so that it is never 0, and the second is padded to three
    // digits: 12, 7 and 5 give "12,007.05".
    case 5: return Format("%u,%03u.%02u", (unsigned)(r() % 999 + 1), (unsigned)(r() % 1000), (unsigned)(r() % 100));
    // The cast comes before the subtraction to keep the exponent signed: it runs from -20 to 19,
    // and a draw of 3 gives -17.
    case 6: return Format("%ue%d", (unsigned)(r() % 10), (int)(r() % 40) - 20);
    case 7: return Format("$%u.%02u", (unsigned)(r() % 100000), (unsigned)(r() % 100));
    case 8: return Format("  %u  ", (unsigned)(r() % 1000));
    default: return Format(".%u", (unsigned)(r() % 1000));
    }
}

std::string Lines(std::mt19937& r, int count, const char* newline) {
    std::string text;
    for (int i = 0; i < count; ++i) text += NumberText(r) + newline;
    return text;
}

std::string LinesWithOperators(std::mt19937& r, const char* newline) {
    static const char* const operators[] = {" +", " -", " *", " /", " =", " %", " t", " s", "+", "x", " T", " S", "", " ="};
    std::string text;
    const int count = 1 + r() % 60;
    for (int i = 0; i < count; ++i) text += NumberText(r) + operators[r() % (sizeof operators / sizeof *operators)] + newline;
    return text;
}

std::string RandomBytes(std::mt19937& r) {
    std::string text;
    const int count = 1 + r() % 3000;
    for (int i = 0; i < count; ++i) {
        // Byte values run from 1 to 255. A zero would end the CF_TEXT early for whoever pastes it.
        text += static_cast<char>(1 + r() % 255);
        if (r() % 40 == 0) text += "\r\n";
    }
    return text;
}

std::string LongLine(std::mt19937& r) {
    std::string text;
    const int count = 5000 + r() % 150000;
    // Decided once for the whole line. Without operators the draw for "one in seven" is skipped,
    // so the two forms use the generator differently.
    const bool operators = r() % 2;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>(operators && r() % 7 == 0 ? "+-*/.="[r() % 6] : '0' + r() % 10);
    return text;
}

std::string UnicodeText(std::mt19937& r) {
    // Full-width and Arabic-Indic digits, a minus sign, a no-break space, an
    // emoji, combining marks, fractions, a direction mark, a zero-width space.
    static const wchar_t* const parts[] = {L"\xFF11\xFF12\xFF13", L"\x0661\x0662\x0663", L"\x2212" L"5",
                                           L"1\x00A0" L"000",     L"\xD83D\xDE00",       L"7\x0301",
                                           L"\x2153",             L"12\x066B" L"5",      L"\x00BD",
                                           L"\x202E" L"42",       L"3\x200B" L"4",       L"9"};
    std::wstring wide;
    const int count = 1 + r() % 30;
    for (int i = 0; i < count; ++i) {
        wide += parts[r() % (sizeof parts / sizeof *parts)];
        wide += (r() % 3) ? L"\r\n" : L" + ";
    }
    // The UTF-16 code units are passed on as raw bytes. Many hold a zero byte ("9" is 39 00), so
    // the result must be handled by its size and not as a C string.
    return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

std::string TapeText(std::mt19937& r) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += Format("%u.%02u %c\r\n", (unsigned)(r() % 9999), (unsigned)(r() % 100), "+-*/=ts"[r() % 7]);
    return text;
}

std::string OutOfRangeNumbers(std::mt19937& r) {
    // Values at or past the limits of common types: 1e309 overflows a double and 1e-400 underflows
    // it, while 4294967296 is 2^32 and 2147483648 is one more than a signed 32-bit integer holds.
    static const char* const numbers[] = {
        "1e309", "-1e309", "1e-400", "nan", "inf", "-0", "0.000000000000000000000001",
        "179769313486231570000000000000000000000000000000000000000000000000000000000000", "4294967296",
        "2147483648", "-2147483649", "18446744073709551616", "1e15", "999999999999999.99"};
    std::string text;
    const int count = 1 + r() % 20;
    for (int i = 0; i < count; ++i) text += std::string(numbers[r() % (sizeof numbers / sizeof *numbers)]) + "\r\n";
    return text;
}

}  // namespace

const char* ClipboardKindName(int kind) {
    // The order must match the case numbers in ClipboardContents.
    static const char* const names[ClipboardKinds] = {"numbers", "numbers+ops", "garbage",       "longline",
                                                      "empty",   "5000lines",   "unicode",       "nothing",
                                                      "5000tapelines", "hugenumbers"};
    return kind >= 0 && kind < ClipboardKinds ? names[kind] : "?";
}

std::vector<ClipboardItem> ClipboardContents(int kind, unsigned seed) {
    std::mt19937 r(seed);
    // Drawn before the switch for every kind, even those that ignore it. Moving it would shift all
    // later draws and change the contents of every seed.
    const char* newline = (r() % 5 == 0) ? "\n" : "\r\n";
    std::string text;
    switch (kind) {
    case 0:
        text = Lines(r, 1 + r() % 60, newline);
        // One time in three the last line loses its line end, one or two characters, so that
        // pastes with an unfinished last line occur too.
        if (r() % 3 == 0 && !text.empty()) text.resize(text.size() - std::strlen(newline));
        break;
    case 1: text = LinesWithOperators(r, newline); break;
    case 2: text = RandomBytes(r); break;
    case 3: text = LongLine(r); break;
    case 5:
        for (int i = 0; i < 5000; ++i) text += std::to_string(1 + r() % 99999) + "\r\n";
        break;
    case 6: return {{CF_UNICODETEXT, UnicodeText(r)}};
    // With no items PutOnClipboard just empties the clipboard, whereas kind 4 places a text of
    // length 0.
    case 7: return {};
    case 8: text = TapeText(r); break;
    case 9: text = OutOfRangeNumbers(r); break;
    default: break;  // 4: an empty text
    }
    return {{CF_TEXT, text}};
}

bool PutOnClipboard(const std::vector<ClipboardItem>& items) {
    // The calculator may hold the clipboard for a moment after a paste.
    if (!harness::WaitUntil([] { return OpenClipboard(nullptr) != FALSE; })) return false;
    EmptyClipboard();
    bool placed = true;
    for (const ClipboardItem& item : items) {
        // Two zero bytes end a text of either width.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, item.bytes.size() + 2);
        char* bytes = block ? static_cast<char*>(GlobalLock(block)) : nullptr;
        if (!bytes) {
            if (block) GlobalFree(block);
            placed = false;
            continue;
        }
        std::memcpy(bytes, item.bytes.data(), item.bytes.size());
        // GMEM_MOVEABLE memory does not come zeroed, so the end is written here: "12" takes a
        // block of four bytes, the last two of them 0.
        bytes[item.bytes.size()] = bytes[item.bytes.size() + 1] = 0;
        GlobalUnlock(block);
        if (!SetClipboardData(item.format, block)) {
            // After a successful SetClipboardData the block belongs to the system and must not be
            // freed. Only a refused one is still ours.
            GlobalFree(block);
            placed = false;
        }
    }
    CloseClipboard();
    return placed;
}

}  // namespace soak
