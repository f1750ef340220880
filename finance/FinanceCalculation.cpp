/*
 * Computes the financial calculators' amounts and turns a calculation into tape lines. The kind
 * and solveFor select one FinanceFunction, whose member pointers say which amount is read and
 * which is written, so starting, solving and recording share one path. SolveFigures has to run
 * before RecordFigures, which takes the result amount as it stands.
 */
#include "finance/FinanceCalculation.h"

#include <cmath>

#include "base/SyntaxGlobals.h"
#include "engine/CalcState.h"
#include "engine/FinanceFormulas.h"
#include "engine/Syntax.h"
#include "engine/UndoRecorder.h"
#include "framework/Notice.h"
#include "resources/ids.h"

namespace {
constexpr float PercentFactor = 100.0f;

// 'L' and 'P' open the same dialog and differ only in the amount solved at first; so do 'D' and
// 'N'.
constexpr FinanceKey Keys[] = {
    {'L', FinanceKind::Loan, "LOAN_DLG", IDC_LOAN_AMOUNT, 110},
    {'P', FinanceKind::Loan, "LOAN_DLG", IDC_LOAN_PAYMENT, 110},
    {'I', FinanceKind::Investment, "INVEST_DLG", IDC_INVEST_TOTAL, 111},
    {'F', FinanceKind::Retirement, "FUND_DLG", IDC_FUND_NEEDED, 112},
    {'D', FinanceKind::Inflation, "INFLATE_DLG", IDC_INFLATE_INITIAL, 113},
    {'N', FinanceKind::Inflation, "INFLATE_DLG", IDC_INFLATE_FINAL, 113},
};

using F = FinanceFigures;
// Within a pair amountA and amountB swap roles: SolveLoan reads the payment from amountB and
// writes the loan to amountA, SolvePayment the reverse. The control id must belong to the given
// amount, because the dialog puts the focus there.
constexpr FinanceFunction SolveLoan{'L', &F::amountB, &F::amountA, IDC_LOAN_PAYMENT};
constexpr FinanceFunction SolvePayment{'P', &F::amountA, &F::amountB, IDC_LOAN_AMOUNT};
constexpr FinanceFunction SolveInvestment{'I', &F::amountC, &F::amountA, IDC_INVEST_INITIAL};
constexpr FinanceFunction SolveFund{'F', &F::amountA, &F::amountB, IDC_FUND_WITHDRAWAL};
constexpr FinanceFunction SolveInitial{'D', &F::amountA, &F::amountB, IDC_INFLATE_FINAL};
constexpr FinanceFunction SolveFinal{'N', &F::amountB, &F::amountA, IDC_INFLATE_INITIAL};
}  // namespace

const FinanceKey* FinanceKeyFor(std::uint16_t code) {
    for (const FinanceKey& key : Keys)
        if (key.code == code) return &key;
    return nullptr;
}

const FinanceFunction& FinanceFunctionOf(FinanceKind kind, std::uint16_t solveFor) {
    switch (kind) {
    case FinanceKind::Loan: return solveFor == IDC_LOAN_AMOUNT ? SolveLoan : SolvePayment;
    case FinanceKind::Investment: return SolveInvestment;
    case FinanceKind::Retirement: return SolveFund;
    case FinanceKind::Inflation: break;
    }
    // Inflation leaves the switch to be decided here, which also gives the function a return on
    // each path.
    return solveFor == IDC_INFLATE_INITIAL ? SolveInitial : SolveFinal;
}

void StartFigures(FinanceKind kind, FinanceFigures& figures) {
    figures.*FinanceFunctionOf(kind, figures.solveFor).given = figures.startValue;
}

void SolveFigures(FinanceKind kind, FinanceFigures& figures) {
    const FinanceFunction& function = FinanceFunctionOf(kind, figures.solveFor);
    const double given = figures.*function.given;
    // The investment has a fourth input, the monthly addition, and so goes through Invest.
    figures.*function.result =
        function.letter == 'I' ? Invest(given, figures.rate, figures.amountB, figures.years)
                               : FinancialFunction(function.letter, given, figures.rate, figures.years);
}

std::vector<FinanceLine> FinanceTapeLines(FinanceKind kind, const FinanceFigures& figures,
                                          std::uint16_t syntaxId) {
    const FinanceFunction& function = FinanceFunctionOf(kind, figures.solveFor);
    const std::uint16_t letter = static_cast<unsigned char>(function.letter);
    const bool rpn = syntaxId == SyntaxIds::Rpn;
    std::vector<FinanceLine> lines;
    auto add = [&lines](double value, std::uint16_t op) { lines.push_back({value, op, 0, ' '}); };

    // RPN enters the operands first and the function letter last; the other syntaxes start with
    // the letter. A loan at 0.08 over 30 years gives payment 'L', 8 '%', 30 '=', result 'T', but
    // in RPN payment '=', 0.08 '=', 30 'L', result 'S'.
    add(figures.*function.given, rpn ? '=' : letter);
    if (rpn)
        add(figures.rate, '=');
    else
        add(figures.rate * PercentFactor, '%');
    if (letter == 'I') add(figures.amountB, '=');
    add(figures.years, rpn ? letter : '=');
    add(figures.*function.result, rpn ? 'S' : 'T');
    return lines;
}

bool RecordFigures(Syntax& engine, FinanceKind kind, const FinanceFigures& figures) {
    const std::vector<FinanceLine> lines = FinanceTapeLines(kind, figures, SyntaxId);
    // All lines are checked before the first is printed, so a bad figure cannot leave half a
    // calculation on the tape.
    for (const FinanceLine& line : lines) {
        if (!std::isfinite(line.value)) {
            CurrentNotice().Beep();
            return false;
        }
    }
    // Opened after the check, so a refused calculation opens no undo step. The object lives until
    // the return and spans both the printed lines and the new entry.
    const UndoRecorder::Step step(ActiveUndoRecorder, UndoRecorder::Label::Record);
    for (const FinanceLine& line : lines) engine.PrintLine(line.value, line.op, line.symbol, line.prefix);
    engine.ShowResult(figures.*FinanceFunctionOf(kind, figures.solveFor).result, EntryState::Result);
    return true;
}
