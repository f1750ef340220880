/*
 * Turns the text typed for an operator column into its two characters and code. CommitOperatorText
 * translates the text, picks the one character that decides the code, and then keeps both
 * characters or reduces them to a space and that character, depending on the syntax.
 */
#include "entry/OperatorText.h"

#include <cstring>

#include "entry/TranslateKey.h"

namespace {

constexpr char OperatorKeys[] = "+-x*/%^=sLPIFDNSTE#";

char OperatorChar(char typed) {
    if (typed == '\0') return typed;
    const char key = TranslateKey(typed);
    return key == 's' ? 'S' : key;
}

// A space keeps an old code of 27 or 32; with any other old code it gives 32.
std::uint16_t CodeFor(char ch, std::uint16_t oldCode) {
    if (ch == ' ' && (oldCode == 27 || oldCode == 32)) return oldCode;
    if (ch == 'E') return '=';
    if (ch == 'S') return 's';
    return static_cast<unsigned char>(ch);
}

bool KeepsBothChars(const char* text, std::uint16_t syntaxId) {
    if (syntaxId == SyntaxIds::AddingMachine)
        return (text[0] == '+' || text[0] == '-') && text[1] == '%';
    if (syntaxId == SyntaxIds::Rpn) return text[1] == 'E' && text[0] != ' ';
    return false;
}

}  // namespace

// strchr also finds the terminating NUL, so '\0' has to be ruled out first.
bool IsOperatorKey(char character) {
    return character == ' ' || (character != '\0' && std::strchr(OperatorKeys, character) != nullptr);
}

bool CommitOperatorText(const char* typed, OperatorColumn& column, std::uint16_t syntaxId) {
    char read[4] = {};
    std::strncpy(read, typed, 3);
    if (read[0] == '\0' || std::strcmp(read, column.text) == 0) return false;

    // " +%" is read as "+%", while " +" stays whole and its '+' is picked below.
    const char* start = (std::strlen(read) > 2 && read[0] == ' ') ? read + 1 : read;
    char text[3] = {OperatorChar(start[0]), start[0] ? OperatorChar(start[1]) : '\0', '\0'};
    const char ch = (text[0] == ' ' && text[1] != '\0') ? text[1] : text[0];
    const std::uint16_t code = CodeFor(ch, column.code);

    // ch is picked before this step, so after translation a lone '=' still shows as " =", while
    // "+=" is kept as "+E".
    if (syntaxId == SyntaxIds::Rpn)
        for (char& c : text)
            if (c == '=') c = 'E';
    if (!KeepsBothChars(text, syntaxId)) {
        text[0] = ' ';
        text[1] = ch;
    }
    const bool changed = std::strcmp(text, column.text) != 0 || code != column.code;
    std::strcpy(column.text, text);
    column.code = code;
    return changed;
}
