#pragma once
// The text of a financial calculator's number field and how a field's text is
// read back. A field shows its value in the current Units with the Decimals
// setting and separators; the rate field shows the rate as a percentage
// followed by "%". Reading keeps a field's exact value while its text is what
// the field would show, so values that are shown rounded lose no precision.
#include <string>

// Longest field text read back from a control.
constexpr int FinanceFieldLength = 100;

// The text a field with `value` shows; `percent` for the rate field.
std::string FinanceFieldText(double value, bool percent);

// The value of a field that holds `current` and whose control now shows
// `text`: `current` itself when the text is unchanged, otherwise the text
// read as a number (the rate field's percentage divided by 100).
double ReadFinanceField(const char* text, double current, bool percent);
