#pragma once
// What the four financial calculators compute and record, apart from their
// windows: which dialog a financial key opens and what it solves, which
// amount is given and which is computed for each choice, and the tape lines
// that make the engine compute the same result again when the tape is
// replayed.
#include <cstdint>
#include <vector>

class Syntax;

enum class FinanceKind { Loan, Investment, Retirement, Inflation };

// The figures a calculator works on. solveFor is the control id of the
// amount to compute.
struct FinanceFigures {
    double startValue = 0.0;  // the entry line's value when the dialog opened
    double rate = 0.08;       // yearly rate as a fraction
    std::uint16_t solveFor = 0;
    double years = 30.0;
    double amountA = 0.0;
    double amountB = 0.0;
    double amountC = 0.0;     // investment calculator: the initial investment
};

// A financial key's dialog: its template, what it solves at first and the
// help context of its Help button.
struct FinanceKey {
    std::uint16_t code;
    FinanceKind kind;
    const char* templateName;
    std::uint16_t solveFor;
    std::uint16_t helpContext;
};

// The dialog of key `code` ('L' 'P' 'I' 'F' 'D' 'N'), or null for any other.
const FinanceKey* FinanceKeyFor(std::uint16_t code);

// One calculation of a dialog: its function letter, the amount it is given
// and the amount it computes, and the control that holds the given amount.
struct FinanceFunction {
    char letter;
    double FinanceFigures::*given;
    double FinanceFigures::*result;
    std::uint16_t givenField;
};

// The calculation of `kind` solving `solveFor` (of a dialog with two
// choices, any id but the first choice's is taken as the second).
const FinanceFunction& FinanceFunctionOf(FinanceKind kind, std::uint16_t solveFor);

// Puts startValue into the given amount.
void StartFigures(FinanceKind kind, FinanceFigures& figures);
// Computes the result amount from the given one, the rate, the years and,
// for the investment, the monthly addition (amountB).
void SolveFigures(FinanceKind kind, FinanceFigures& figures);

// A tape line as the engine's PrintLine takes it.
struct FinanceLine {
    double value;
    std::uint16_t op;
    char symbol;
    char prefix;
};

// The lines that record the calculation in syntax `syntaxId` (261, 262 or
// 263): the key sequence of the engine's financial function ending in its
// result.
std::vector<FinanceLine> FinanceTapeLines(FinanceKind kind, const FinanceFigures& figures,
                                          std::uint16_t syntaxId);

// Appends those lines through the engine (in the syntax SyntaxId names) and
// shows the result on the entry line. A calculation that ran out of range
// (an infinite or undefined figure, such as a payment over 0 years) would
// only put an error into the tape's next recalculation: it beeps and records
// nothing, returning false.
bool RecordFigures(Syntax& engine, FinanceKind kind, const FinanceFigures& figures);
