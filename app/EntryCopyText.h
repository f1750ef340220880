#pragma once
// The text Copy Entry puts on the clipboard. The entry's typed characters hold
// neither the sign of a negative entry nor the decimal point that automatic
// decimal insertion implies, so copying them would change the value; the copy
// is the value as the entry shows it in the user's locale instead (sign,
// separators, decimal character), which the text paste reads back as the same
// value. While the entry is edited in place it is the control's text.
#include <string>

class NumberField;

std::string EntryCopyText(NumberField& entry);
