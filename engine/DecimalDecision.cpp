#include "engine/DecimalDecision.h"

#include "engine/ForeignText.h"

namespace {
// The most separated groups one number is weighed by; a longer run is
// weighed on as the next number.
constexpr int MaxGroups = 64;

char remembered = 0;

int Digits(const char* p) {
    int n = 0;
    while (ForeignText::IsDigit(p[n])) ++n;
    return n;
}

// A plain space between numbers ends a number, unless a group of three
// follows that goes on ("1 234,56", "1 234 567").
bool EndsAtSpace(const char* p) {
    if (*p != ' ') return false;
    const int n = Digits(p + 1);
    return n != 3 || !ForeignText::IsGrouping(p[4]) || !ForeignText::IsDigit(p[5]);
}
}  // namespace

DecimalDecision::DecimalDecision(const char* text) {
    for (const char* p = text; *p;) {
        if (!ForeignText::IsDigit(*p)) {
            ++p;
        } else if (const char* date = ForeignText::SkipDate(p)) {
            p = date;
        } else {
            p = Weigh(p);
        }
    }
}

const char* DecimalDecision::Weigh(const char* at) {
    char separators[MaxGroups];
    int lengths[MaxGroups + 1];
    int count = 0;
    lengths[0] = Digits(at);
    const char* p = at + lengths[0];
    while (count < MaxGroups && ForeignText::IsGrouping(*p) && ForeignText::IsDigit(p[1]) && !EndsAtSpace(p)) {
        separators[count] = *p;
        lengths[count + 1] = Digits(p + 1);
        p += 1 + lengths[count + 1];
        ++count;
    }
    int last = -1;  // the last ',' or '.'
    for (int i = 0; i < count; ++i)
        if (separators[i] == ',' || separators[i] == '.') last = i;
    if (last < 0) return p;

    // Before it, one grouping character and groups of three.
    const char group = last > 0 ? separators[0] : 0;
    if (last > 0 && lengths[0] > 3) return p;
    for (int i = 0; i < last; ++i)
        if (separators[i] != group || lengths[i + 1] != 3) return p;

    const char x = separators[last];
    const int after = lengths[last + 1];
    bool& says = x == '.' ? point : comma;
    // "0.125" is no grouped number: groups never begin with a 0.
    const bool leadingZero = lengths[0] == 1 && at[0] == '0';
    if (last == 0 && lengths[0] <= 3 && after == 3 && !leadingZero) {
        (x == '.' ? twoWaysPoint : twoWaysComma) = true;
    } else if (group != x) {
        says = true;
    } else if (after == 3) {
        (x == '.' ? comma : point) = true;
    }
    return p;
}

char DecimalDecision::Settled() const {
    if (point == comma) return 0;
    return point ? '.' : ',';
}

bool DecimalDecision::Unclear(char localeGrouping) const {
    if (point && comma) return true;
    if (point || comma) return false;
    // Read as the locale's grouping, "1,234" is the locale's own integer
    // (and Pellix's own copy); read any other way, it may be either.
    return (twoWaysPoint && localeGrouping != '.') || (twoWaysComma && localeGrouping != ',');
}

char DecimalDecision::Remembered() { return remembered; }

void DecimalDecision::Remember(char decimal) { remembered = decimal; }
