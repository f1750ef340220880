/*
 * Turns a tape line into the words a screen reader says. The description looks the operator
 * characters up in one table, with pairs handled apart where together they mean something else;
 * the name joins the number's text and the raw characters. Both first ask ShowsNumber, so a line
 * without a number gets the same words from either.
 */
#include "tape/TapeLineSpeech.h"

#include "tape/TapeLineLook.h"

namespace {
struct OperatorWords {
    char symbol;
    const char* words;
};

// The words of a column " c": the line's one operator character.
constexpr OperatorWords SingleOperators[] = {
    {'+', "plus"},        {'-', "minus"},           {'x', "times"},       {'*', "times"},
    {'/', "divided by"},  {'%', "percent"},         {'^', "to the power"}, {'=', "equals"},
    {'T', "total"},       {'S', "sub-total"},       {'s', "sub-total"},   {'#', "number only"},
    {'E', "enter"},       {'L', "loan"},            {'P', "loan payment"}, {'I', "investment"},
    {'F', "retirement fund"}, {'D', "deflation"},   {'N', "inflation"},
};

// The match is exact, case included, so a letter meant in both cases needs two entries, as 'S' and
// 's' have. Null tells SpelledOut to name the character itself.
const char* WordsFor(char symbol) {
    for (const OperatorWords& entry : SingleOperators)
        if (entry.symbol == symbol) return entry.words;
    return nullptr;
}

std::string SpelledOut(char symbol) {
    if (const char* words = WordsFor(symbol)) return words;
    return std::string("operator ") + symbol;
}

std::string TwoCharacterWords(char prefix, char symbol) {
    // The adding machine's percentage lines: a percentage added to or taken
    // from its base.
    if (symbol == '%' && prefix == '+') return "percentage added";
    // The percentage pairs must be caught before the general case below, which would say "minus,
    // percent".
    if (symbol == '%' && prefix == '-') return "percentage taken off";
    // RPN's operand lines: the stack operand that an operator used.
    if (symbol == 'E') return "stack operand of " + SpelledOut(prefix);
    // Each character is spelled independently, so "xQ" becomes "times, operator Q".
    return SpelledOut(prefix) + ", " + SpelledOut(symbol);
}
}  // namespace

std::string TapeLineSpeechDescription(const TapeLine& line) {
    // Blank and break lines both have the symbol ' '; only op tells them apart.
    if (!ShowsNumber(line)) return line.op == TapeOpBreak ? "break line" : "blank line";
    if (line.prefix == ' ') return SpelledOut(line.symbol);
    return TwoCharacterWords(line.prefix, line.symbol);
}

std::string TapeLineSpeechName(const TapeLine& line) {
    if (!ShowsNumber(line)) return TapeLineSpeechDescription(line);
    std::string name = line.value.Text();
    name += ' ';
    // A one-character operator has a space as its prefix, which gives the two spaces in "15  T".
    name += line.prefix;
    name += line.symbol;
    return name;
}
