#include "numbers/NumberGlobals.h"

std::int16_t Decimals = -1;
UnitsCode Units = UnitsPlain;
char DecimalChar = '.';
char ThousandsChar = ',';
SimpleString NumberChars("0123456789,.eE+-:");
UnitsCode PendingUnits = 0;

void RebuildNumberChars() {
    // A locale character left empty (NUL) adds nothing, and must not cut off
    // the one after it.
    char locale[3] = {};
    char* end = locale;
    if (DecimalChar) *end++ = DecimalChar;
    if (ThousandsChar) *end++ = ThousandsChar;
    NumberChars.Assign("0123456789eE+-:");
    NumberChars.Append(locale);
}
