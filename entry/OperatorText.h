#pragma once
// The operator column of a tape line as its operator field edits it: which
// typed characters are operator keys, and what a committed text makes of the
// line's two operator characters and its operator code.
#include <cstdint>

#include "base/SyntaxGlobals.h"

// One of "+-x*/%^=sLPIFDNSTE#" or a space: typing it ends an operator edit.
bool IsOperatorKey(char character);

// A line's operator column: two characters (prefix, symbol) and the code.
struct OperatorColumn {
    char text[3];  // prefix, symbol, NUL
    std::uint16_t code;
};

// Commits `typed` (the field's text, at most 3 characters) into `column`
// under the syntax `syntaxId`. The typed text is cut to two characters (a
// leading space of a three-character text dropped), translated as keys with
// 's' read as 'S'; its operator character gives the code ('E' is '=', 'S' is
// 's'; a space keeps a break or blank line's code) and the column shows a
// space and that character, except for the two-character columns of the
// adding machine ("+%", "-%") and of RPN (an operator followed by 'E', with
// '=' read as 'E'). An empty text changes nothing. Returns whether the text or
// the code changed.
bool CommitOperatorText(const char* typed, OperatorColumn& column, std::uint16_t syntaxId);
