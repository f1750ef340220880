/*
 * Turns a field's value into text and back through the format of a temporary Number in Units, so
 * writing and reading follow the same settings.
 */
#include "finance/FinanceField.h"

#include <cstring>

#include "numbers/Number.h"
#include "numbers/NumberGlobals.h"

namespace {
constexpr float PercentFactor = 100.0f;
}

std::string FinanceFieldText(double value, bool percent) {
    const Number shown(0.0, Units);
    std::string text = shown.GetFormat().Format(percent ? value * PercentFactor : value, 1, true);
    if (percent) text += '%';
    return text;
}

double ReadFinanceField(const char* text, double current, bool percent) {
    // This test has to come before parsing: a value shown rounded would otherwise be replaced by
    // its rounded text.
    if (FinanceFieldText(current, percent) == text) return current;
    const Number reader(0.0, Units);
    int length = static_cast<int>(strnlen(text, FinanceFieldLength));
    const double value = reader.GetFormat().Parse(text, length, true);
    // A rate typed as 7.5 comes back as 0.075.
    return percent ? value / PercentFactor : value;
}
