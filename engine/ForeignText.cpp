/*
 * Turns UTF-8 into one-byte characters and then picks numbers, dates and times out of that text by
 * looking a few characters ahead. Normalize has to run first, because the scanners test single
 * bytes and rely on the closing NUL to stop. Read copies the magnitude forwards from the first
 * digit, then looks backwards for sign, currency and bracket, so the text it spans can be longer
 * than the number it yields.
 */
#include "engine/ForeignText.h"

#include <cstring>

namespace {
// The number of digits from `p`, at most `most`.
int Digits(const char* p, int most) {
    int n = 0;
    while (n < most && ForeignText::IsDigit(p[n])) ++n;
    // Callers ask for one digit more than they accept, so a run that is too long shows up as a
    // different count.
    return n;
}

int ValueOf(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return v;
}

// The code point of a UTF-8 sequence at `p` (of `available` bytes), or -1
// when it is not a complete one; `length` is set to the bytes it takes.
long DecodeUtf8(const unsigned char* p, std::size_t available, int& length) {
    const unsigned lead = p[0];
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // Set before the checks, so a broken sequence uses up one byte and decoding resumes at the
    // next.
    length = 1;
    if (more < 0 || static_cast<std::size_t>(more) >= available) return -1;
    // The mask keeps the lead byte's payload: E2 88 92 starts with 2, then gives 0x88, then
    // 0x2212.
    long c = lead & (0x3F >> more);
    for (int i = 1; i <= more; ++i) {
        if ((p[i] & 0xC0) != 0x80) return -1;
        c = c << 6 | (p[i] & 0x3F);
    }
    length = more + 1;
    return c;
}

bool IsCurrencySign(long c) {
    return (c >= 0xA2 && c <= 0xA5) || c == 0x58F || c == 0x60B || c == 0x9F2 || c == 0x9F3 || c == 0xE3F ||
           c == 0x17DB || (c >= 0x20A0 && c <= 0x20C0) || c == 0xFDFC || c == 0xFE69 || c == 0xFF04 ||
           c == 0xFFE0 || c == 0xFFE1 || c == 0xFFE5 || c == 0xFFE6;
}

// A typographic minus or apostrophe becomes its ASCII form, so Read meets it as an ordinary sign
// or grouping character.
char Normalized(long c) {
    if (c == 0x2212) return '-';
    if (c == 0x2019) return '\'';
    if (c == 0xA0 || c == 0x202F) return ForeignText::HardSpace;
    if (IsCurrencySign(c)) return ForeignText::Currency;
    return ForeignText::Other;
}

bool IsBlank(char c) { return c == ' ' || c == ForeignText::HardSpace; }

// Whether the brackets at `open` and just before `after` stand alone in
// their cell or line, as accounting writes a negative: "(250.00)", but not
// "item (2) of".
bool StandsAlone(const char* from, const char* open, const char* after) {
    const char* b = open;
    while (b > from && IsBlank(b[-1])) --b;
    if (b > from && !std::strchr("\r\n\t;|", b[-1])) return false;
    while (IsBlank(*after)) ++after;
    // An operator may follow the bracket too, as in "(250.00) +".
    return *after == '\0' || std::strchr("\r\n\t;|+-=x*/", *after);
}

// A day and month as a date writes them, in either order.
bool DayAndMonth(int a, int b) { return a >= 1 && b >= 1 && a <= 31 && b <= 31 && (a <= 12 || b <= 12); }

// Past "hh:mm" or "hh:mm:ss" at `p`, or `p` itself.
const char* SkipClock(const char* p) {
    const int h = Digits(p, 3);
    if (h < 1 || h > 2 || p[h] != ':' || Digits(p + h + 1, 3) != 2) return p;
    const char* end = p + h + 3;
    if (*end == ':' && Digits(end + 1, 3) == 2) end += 3;
    return end;
}
}  // namespace

std::string ForeignText::Normalize(const char* utf8, std::size_t size) {
    std::string out;
    out.reserve(size);
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    for (std::size_t i = 0; i < size;) {
        if (p[i] < 0x80) {
            // NUL bytes are dropped, since one inside the result would end every later scan early.
            if (p[i]) out.push_back(static_cast<char>(p[i]));
            ++i;
            continue;
        }
        int length = 1;
        const long c = DecodeUtf8(p + i, size - i, length);
        out.push_back(c < 0 ? Other : Normalized(c));
        i += static_cast<std::size_t>(length);
    }
    return out;
}

void ForeignText::Read(const char* from, const char* at, char decimal, char point, Number& out) {
    const char* p = at;
    // Characters still allowed; `plain` has one place more, for the closing NUL.
    int budget = MaxNumberLength;
    out.length = 0;
    out.negative = false;
    const bool leadingPoint = at > from && at[-1] == decimal;
    if (leadingPoint) {
        out.plain[out.length++] = point;
        --budget;
    }
    // The integer digits, then groups of three while they are regular.
    int n = Digits(p, budget);
    std::memcpy(out.plain + out.length, p, static_cast<std::size_t>(n));
    out.length += n;
    budget -= n;
    p += n;
    const char* ungrouped = p;
    const int ungroupedLength = out.length;
    char group = 0;
    // The first group has at most three digits, each later one exactly three, and the separator
    // may not change: "1,234,567" is read whole, "1,2345" stops after the 1. A separator is
    // charged to the budget although it is not copied.
    while (!leadingPoint && n <= 3 && budget >= 4 && IsGrouping(*p) && *p != decimal && (!group || *p == group) &&
           Digits(p + 1, 4) == 3) {
        group = *p;
        std::memcpy(out.plain + out.length, p + 1, 3);
        out.length += 3;
        budget -= 4;
        p += 4;
    }
    // A digit must follow, so the full stop in "costs 5." stays outside the number.
    if (!leadingPoint && *p == decimal && IsDigit(p[1]) && budget >= 2) {
        out.plain[out.length++] = point;
        n = Digits(p + 1, budget - 1);
        std::memcpy(out.plain + out.length, p + 1, static_cast<std::size_t>(n));
        out.length += n;
        budget -= n + 1;
        p += n + 1;
    } else if (group == ' ') {
        // No decimals followed, so the spaces separated numbers: "1 234" goes back to 1 and ends
        // before the space.
        p = ungrouped;
        out.length = ungroupedLength;
        budget = MaxNumberLength - ungroupedLength;
    }
    // An exponent: e, an optional sign, digits.
    const bool exponent = *p == 'e' || *p == 'E';
    const int sign = exponent && (p[1] == '+' || p[1] == '-') ? 1 : 0;
    if (exponent && IsDigit(p[1 + sign])) {
        // With the budget used up this is 0, and the e is left in the text.
        const int digits = Digits(p + 1 + sign, budget - 1 - sign);
        if (digits > 0) {
            const int take = 1 + sign + digits;
            std::memcpy(out.plain + out.length, p, static_cast<std::size_t>(take));
            out.length += take;
            p += take;
        }
    }
    out.plain[out.length] = '\0';
    out.end = p;

    // What is written around it: "-5", "-$5", "$-5", "($5)", "(5 €)".
    const char* b = leadingPoint ? at - 1 : at;
    // The minus may stand on either side of the currency sign; one is taken at most, and it rules
    // out the bracket reading.
    if (b > from && b[-1] == '-') out.negative = true, --b;
    if (b > from && IsCurrency(b[-1])) {
        --b;
        if (!out.negative && b > from && b[-1] == '-') out.negative = true, --b;
    }
    if (!out.negative && b > from && b[-1] == '(') {
        const char* e = p;
        // A blank is passed over only when a currency sign follows it, as in "(5 €)".
        if ((*e == ' ' || *e == HardSpace) && IsCurrency(e[1])) ++e;
        if (IsCurrency(*e)) ++e;
        if (*e == ')' && StandsAlone(from, b - 1, e + 1)) {
            out.negative = true;
            --b;
            out.end = e + 1;
        }
    }
    out.begin = b;
}

const char* ForeignText::SkipDate(const char* at) {
    const int a = Digits(at, 5);
    const char sep = at[a];
    // Both separators must be the same character, so "1.2/2024" is no date.
    if (sep != '.' && sep != '/' && sep != '-') return nullptr;
    const char* second = at + a + 1;
    const int b = Digits(second, 5);
    if (b < 1 || b > 2 || second[b] != sep) return nullptr;
    const char* third = second + b + 1;
    const int c = Digits(third, 5);
    bool date = false;
    if (a >= 1 && a <= 2 && c == 4) date = DayAndMonth(ValueOf(at, a), ValueOf(second, b));
    if (a == 4 && c >= 1 && c <= 2) {
        const int month = ValueOf(second, b);
        const int day = ValueOf(third, c);
        date = month >= 1 && month <= 12 && day >= 1 && day <= 31;
    }
    const char* end = third + c;
    // "1.2.2024.5" or "2024-01-02-3" goes on as something else.
    if (!date || (*end == sep && IsDigit(end[1]))) return nullptr;
    if (*end == ' ' || *end == 'T') {
        // Without a clock, `end` stays before the blank or T, and what follows is scanned on its
        // own.
        const char* clock = SkipClock(end + 1);
        if (clock != end + 1) end = clock;
    }
    return end;
}

bool ForeignText::StartsTime(const char* at) {
    const int n = Digits(at, MaxNumberLength);
    return at[n] == ':' && IsDigit(at[n + 1]);
}
