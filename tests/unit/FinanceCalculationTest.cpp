// The financial calculators apart from their windows: what each key opens,
// what each choice computes from what, the tape lines recorded in each
// syntax, and the engine computing the same result from those lines.
#include "finance/FinanceCalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
// References that follow the money month by month instead of the closed
// formulas: the present value of n months of payments, and a balance that
// earns a month's interest and then takes the addition.
double PresentValue(double monthly, double rate, double years, bool atStartOfMonth) {
    // The yearly rate divided evenly by twelve, not the twelfth root: 0.08 a year gives 0.00667 a
    // month.
    const double m = rate / 12;
    double sum = 0;
    // `k` is the number of months a payment is discounted by, and `months` only counts the rounds.
    // Payments at the start of a month begin with k = 0, so the first counts in full; otherwise it
    // is already discounted once. 30 years make 360 rounds, and 0 years leave the sum at 0.
    for (int k = atStartOfMonth ? 0 : 1, months = static_cast<int>(years * 12); months > 0; ++k, --months)
        sum += monthly / std::pow(1 + m, k);
    return sum;
}
// With 1000 at 8 % and 100 a month, the first round gives 1000 * 1.00667 + 100 = 1106.67. The
// addition of a month earns nothing until the next round, and the last one earns nothing at all.
double GrownBalance(double initial, double rate, double monthly, double years) {
    double balance = initial;
    for (int month = 0; month < years * 12; ++month) balance = balance * (1 + rate / 12) + monthly;
    return balance;
}
// Compounds once a year, unlike the two monthly references above: 100 at 5 % becomes 105, then
// 110.25, and 162.89 after ten years.
double Compounded(double amount, double rate, double years) {
    for (int year = 0; year < years; ++year) amount *= 1 + rate;
    return amount;
}

// The expected result for a key letter, worked out without the formulas under test. `monthly`
// matters only for 'I'.
double Reference(char letter, double given, double rate, double monthly, double years) {
    switch (letter) {
    // Present value grows in proportion to the payment, so dividing the loan by the value of a
    // payment of 1 gives the payment: 12000 over 10 years without interest is 12000 / 120 = 100.
    case 'P': return given / PresentValue(1, rate, years, false);
    case 'L': return PresentValue(given, rate, years, false);
    case 'F': return PresentValue(given, rate, years, true);
    case 'I': return GrownBalance(given, rate, monthly, years);
    case 'N': return Compounded(given, rate, years);
    // Reached by 'D': the amount is divided by what 1 grows to, the reverse of 'N'.
    default: return given / Compounded(1, rate, years);
    }
}

// NaN compares unequal even to itself, so a missing expectation has to be detected with
// std::isnan, not with ==.
const double None = std::numeric_limits<double>::quiet_NaN();

struct SolveCase {
    char key;
    double given, rate, monthly, years;
    double expected;  // the value a user is told to expect, or None
    // Absolute tolerance for `expected`; 0 demands the exact value. It has no effect where
    // `expected` is None.
    double within;
};

// Used by the solving test and by the engine tests for all three syntaxes, so a new row must also
// be recordable: a result out of range would fail there. The tolerance of 10 in the second row
// allows for the rounded payment: 733.76 instead of 733.7646 repays about 0.62 less than 100000.
const SolveCase SolveCases[] = {
    {'P', 100000, 0.08, 0, 30, 733.76, 0.005},
    {'L', 733.76, 0.08, 0, 30, 100000, 10},
    {'P', 10000, 0.08, 0, 30, 73.3764573879378, 1e-10},
    {'I', 1000, 0.08, 100, 1, 2327.99, 0.005},
    {'N', 100, 0.05, 0, 10, 162.89, 0.005},
    {'D', 162.89, 0.05, 0, 10, 100, 0.005},
    {'F', 2500, 0.06, 0, 20, None, 0},
    // 7.25 % is recorded as 7.249999999999999 %, which still gives the rate.
    {'P', 20000, 0.0725, 0, 5, None, 0},
    // No interest: the amount spread evenly over the months.
    {'P', 12000, 0, 0, 10, 100, 0},
    {'L', 100, 0, 0, 10, 12000, 0},
    {'F', 100, 0, 0, 10, 12000, 0},
    {'I', 1000, 0, 50, 2, 2200, 0},
    {'N', 250, 0, 0, 7, 250, 0},
    {'D', 250, 0, 0, 7, 250, 0},
};

// Figures as a dialog opened with `c.key` holds them after the user has
// entered the case: the given amount from the entry line, and for the
// investment the monthly addition.
FinanceFigures FiguresFor(const SolveCase& c) {
    // The lookup gives null for an unknown key and is not checked here, so `c.key` must be one of
    // the six calculator letters.
    const FinanceKey& key = *FinanceKeyFor(c.key);
    FinanceFigures figures;
    figures.startValue = c.given;
    figures.solveFor = key.solveFor;
    figures.rate = c.rate;
    figures.years = c.years;
    // No case uses -1 as an amount, so if StartFigures failed to put the start value into the
    // given amount, the result would come out wrong instead of matching by chance.
    figures.amountA = figures.amountB = figures.amountC = -1;
    // Comes after startValue and solveFor are set, because the start value's destination depends
    // on the choice being solved.
    StartFigures(key.kind, figures);
    // Set after StartFigures so that the call cannot replace it.
    if (c.key == 'I') figures.amountB = c.monthly;
    return figures;
}

// Reads the result through the member pointer of the key's function, so callers need not know
// which amount it is: for 'P' that is amountB, for 'L' amountA.
double FigureOf(const FinanceFigures& figures, char key) {
    const FinanceKey& k = *FinanceKeyFor(key);
    return figures.*FinanceFunctionOf(k.kind, k.solveFor).result;
}

std::string Describe(const SolveCase& c) {
    return std::string(1, c.key) + " of " + std::to_string(c.given) + " at " + std::to_string(c.rate);
}
}  // namespace

TEST(FinanceKeys, EachKeyOpensItsDialogSolvingItsFunction) {
    struct Row {
        char code;
        FinanceKind kind;
        const char* templateName;
        std::uint16_t solveFor, helpContext, givenField;
    };
    // Keys that share a dialog swap the two fields: 'L' solves 101 from 104, 'P' solves 104 from
    // 101. 'D' and 'N' do the same with 101 and 107.
    const Row rows[] = {
        {'L', FinanceKind::Loan, "LOAN_DLG", 101, 110, 104},
        {'P', FinanceKind::Loan, "LOAN_DLG", 104, 110, 101},
        {'I', FinanceKind::Investment, "INVEST_DLG", 106, 111, 101},
        {'F', FinanceKind::Retirement, "FUND_DLG", 101, 112, 104},
        {'D', FinanceKind::Inflation, "INFLATE_DLG", 101, 113, 107},
        {'N', FinanceKind::Inflation, "INFLATE_DLG", 107, 113, 101},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const FinanceKey* key = FinanceKeyFor(row.code);
        // Stops the test here, as the lines below dereference the key.
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->kind, row.kind);
        EXPECT_STREQ(key->templateName, row.templateName);
        EXPECT_EQ(key->solveFor, row.solveFor);
        EXPECT_EQ(key->helpContext, row.helpContext);
        // The dialog computes the function of the key that opened it.
        const FinanceFunction& function = FinanceFunctionOf(key->kind, key->solveFor);
        EXPECT_EQ(function.letter, row.code);
        EXPECT_EQ(function.givenField, row.givenField);
    }
    // The lowercase 'l' is among the refused codes: the lookup distinguishes case.
    for (std::uint16_t other : {std::uint16_t{'S'}, std::uint16_t{'l'}, std::uint16_t{'+'}, std::uint16_t{0}, std::uint16_t{1001}})
        EXPECT_EQ(FinanceKeyFor(other), nullptr) << other;
}

TEST(FinanceFigures, EachChoiceComputesItsResultFromTheGivenAmountOnly) {
    for (const SolveCase& c : SolveCases) {
        SCOPED_TRACE(Describe(c));
        const FinanceKey& key = *FinanceKeyFor(c.key);
        FinanceFigures figures = FiguresFor(c);
        // Copied before solving, to show afterwards that only the result member changed.
        const FinanceFigures before = figures;
        SolveFigures(key.kind, figures);

        const double result = FigureOf(figures, c.key);
        // The tolerance scales with the result, as the month-by-month sums gather rounding errors
        // that the closed formulas don't: about 7e-7 for a payment of 733.76.
        EXPECT_NEAR(result, Reference(c.key, c.given, c.rate, c.monthly, c.years), 1e-9 * std::fabs(result));
        if (!std::isnan(c.expected)) {
            EXPECT_NEAR(result, c.expected, c.within);
        }
        // Every other figure is as it was.
        const double FinanceFigures::*resultMember = FinanceFunctionOf(key.kind, key.solveFor).result;
        // Walks the figures by member pointer and skips the one the function writes. The
        // comparison is exact, so even a rounding change to an input such as the rate would fail.
        for (double FinanceFigures::*member : {&FinanceFigures::amountA, &FinanceFigures::amountB,
                                               &FinanceFigures::amountC, &FinanceFigures::rate,
                                               &FinanceFigures::years})
            if (member != resultMember) {
                EXPECT_EQ(figures.*member, before.*member);
            }
    }
}

TEST(FinanceFigures, TheStartValueGoesIntoTheGivenAmount) {
    // Loan amount when solving the payment, payment when solving the loan, ...
    const std::pair<char, double FinanceFigures::*> given[] = {
        {'P', &FinanceFigures::amountA}, {'L', &FinanceFigures::amountB}, {'I', &FinanceFigures::amountC},
        {'F', &FinanceFigures::amountA}, {'D', &FinanceFigures::amountA}, {'N', &FinanceFigures::amountB},
    };
    for (const auto& [code, member] : given) {
        SCOPED_TRACE(code);
        const FinanceKey& key = *FinanceKeyFor(code);
        FinanceFigures figures;
        figures.startValue = 5000;
        figures.solveFor = key.solveFor;
        StartFigures(key.kind, figures);
        EXPECT_EQ(figures.*member, 5000);
        // Together with the line above, this means the other two amounts add up to 0.
        EXPECT_EQ(figures.amountA + figures.amountB + figures.amountC, 5000);
    }
}

TEST(FinanceTapeLines, RecordTheKeysOfTheFunctionInEachSyntax) {
    // Distinct figures, so that each line shows where its value comes from.
    FinanceFigures figures;
    // Shows which form a line takes: the infix syntaxes record the rate as a percentage, 7.5, and
    // RPN as the fraction, 0.075.
    figures.rate = 0.075;
    figures.years = 12;
    figures.amountA = 1;
    figures.amountB = 2;
    figures.amountC = 3;
    using Lines = std::vector<std::pair<double, char>>;
    struct Row {
        char code;
        Lines infix, rpn;
    };
    // In the infix lines the function letter stands with the first operand and 'T' marks the
    // result. In RPN each operand but the last is entered with '=', the letter follows the last
    // one, and 'S' marks the result. 'I' has one line more, for the monthly addition in amountB.
    const Row rows[] = {
        {'L', {{2, 'L'}, {7.5, '%'}, {12, '='}, {1, 'T'}}, {{2, '='}, {0.075, '='}, {12, 'L'}, {1, 'S'}}},
        {'P', {{1, 'P'}, {7.5, '%'}, {12, '='}, {2, 'T'}}, {{1, '='}, {0.075, '='}, {12, 'P'}, {2, 'S'}}},
        {'I',
         {{3, 'I'}, {7.5, '%'}, {2, '='}, {12, '='}, {1, 'T'}},
         {{3, '='}, {0.075, '='}, {2, '='}, {12, 'I'}, {1, 'S'}}},
        {'F', {{1, 'F'}, {7.5, '%'}, {12, '='}, {2, 'T'}}, {{1, '='}, {0.075, '='}, {12, 'F'}, {2, 'S'}}},
        {'D', {{1, 'D'}, {7.5, '%'}, {12, '='}, {2, 'T'}}, {{1, '='}, {0.075, '='}, {12, 'D'}, {2, 'S'}}},
        {'N', {{2, 'N'}, {7.5, '%'}, {12, '='}, {1, 'T'}}, {{2, '='}, {0.075, '='}, {12, 'N'}, {1, 'S'}}},
    };
    // Changes only solveFor in the shared figures and never solves them, so the last line must
    // show the amount as stored, not a computed one.
    auto recorded = [&figures](char code, std::uint16_t syntaxId) {
        const FinanceKey& key = *FinanceKeyFor(code);
        figures.solveFor = key.solveFor;
        Lines lines;
        for (const FinanceLine& line : FinanceTapeLines(key.kind, figures, syntaxId)) {
            EXPECT_EQ(line.symbol, 0);
            EXPECT_EQ(line.prefix, ' ');
            lines.emplace_back(line.value, static_cast<char>(line.op));
        }
        return lines;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(recorded(row.code, SyntaxIds::Calculator), row.infix);
        EXPECT_EQ(recorded(row.code, SyntaxIds::AddingMachine), row.infix);
        EXPECT_EQ(recorded(row.code, SyntaxIds::Rpn), row.rpn);
    }
}

namespace {
// Records each case through the engine as a dialog does, then has the engine
// recompute the tape: the result line gets the dialog's result back exactly,
// and an edited given amount gives the result for the new amount.
template <class SyntaxType>
void ExpectEngineRecomputesTheRecordedResult(std::uint16_t syntaxId) {
    for (const SolveCase& c : SolveCases) {
        SCOPED_TRACE(Describe(c));
        // A fresh engine and tape for each case, so the line count and positions below start from
        // zero.
        EngineRig<SyntaxType> rig(syntaxId);
        const FinanceKey& key = *FinanceKeyFor(c.key);
        FinanceFigures figures = FiguresFor(c);
        SolveFigures(key.kind, figures);
        const double result = FigureOf(figures, c.key);

        ASSERT_TRUE(RecordFigures(*rig.engine, key.kind, figures));
        const std::vector<FinanceLine> expected = FinanceTapeLines(key.kind, figures, syntaxId);
        // Must hold before the loop, which indexes `expected` by tape line.
        ASSERT_EQ(rig.tape.Count(), static_cast<int>(expected.size()));
        for (int i = 0; i < rig.tape.Count(); ++i) {
            EXPECT_EQ(rig.Line(i).value.Value(), expected[i].value) << i;
            EXPECT_EQ(rig.Line(i).op, expected[i].op) << i;
        }
        EXPECT_EQ(rig.engine->EntryValue(), result);
        EXPECT_EQ(rig.State().entryState, EntryState::Result);

        const int last = rig.tape.Count() - 1;
        // Overwrites the result line with 0; the recomputation has to put the result back rather
        // than keep the edit.
        rig.EditLine(last, 0);
        EXPECT_EQ(rig.Line(last).value.Value(), result);

        // The given amount is on the first line in every syntax, so doubling it there must act
        // like a dialog opened with twice the amount: 12000 becoming 24000 turns the payment of
        // 100 into 200.
        rig.EditLine(0, c.given * 2);
        FinanceFigures doubled = FiguresFor(SolveCase{c.key, c.given * 2, c.rate, c.monthly, c.years, None, 0});
        SolveFigures(key.kind, doubled);
        // Compared exactly, without a tolerance: engine and dialog must agree to the last bit,
        // even after the rate has passed through its percentage form.
        EXPECT_EQ(rig.Line(last).value.Value(), FigureOf(doubled, c.key));
        EXPECT_EQ(rig.engine->EntryValue(), FigureOf(doubled, c.key));
        EXPECT_TRUE(rig.Boxes().empty());
    }
}
}  // namespace

TEST(FinanceRecording, CalculatorRecomputesTheRecordedResult) {
    ExpectEngineRecomputesTheRecordedResult<CalculatorSyntax>(SyntaxIds::Calculator);
}

TEST(FinanceRecording, AddingMachineRecomputesTheRecordedResult) {
    ExpectEngineRecomputesTheRecordedResult<AddingMachineSyntax>(SyntaxIds::AddingMachine);
}

TEST(FinanceRecording, RpnRecomputesTheRecordedResult) {
    ExpectEngineRecomputesTheRecordedResult<RpnSyntax>(SyntaxIds::Rpn);
}

TEST(FinanceRecording, TheTapeShowsTheKeysAndTheTotal) {
    // Chosen for round figures: 12000 over 120 months without interest is 100 a month, so the
    // display needs no rounding.
    SolveCase payment{'P', 12000, 0, 0, 10, None, 0};
    {
        EngineRig<CalculatorSyntax> rig(SyntaxIds::Calculator);
        FinanceFigures figures = FiguresFor(payment);
        SolveFigures(FinanceKind::Loan, figures);
        RecordFigures(*rig.engine, FinanceKind::Loan, figures);
        EXPECT_EQ(rig.Lines(), (std::vector<std::string>{"12,000| P", "0| %", "10| =", "100| T"}));
        EXPECT_EQ(rig.Display(), "100");
    }
    {
        EngineRig<RpnSyntax> rig(SyntaxIds::Rpn);
        FinanceFigures figures = FiguresFor(payment);
        SolveFigures(FinanceKind::Loan, figures);
        RecordFigures(*rig.engine, FinanceKind::Loan, figures);
        EXPECT_EQ(rig.Lines(), (std::vector<std::string>{"12,000| =", "0| =", "10| P", "100| S"}));
        EXPECT_EQ(rig.Display(), "100");
    }
}

TEST(FinanceRecording, AResultOutOfRangeBeepsAndRecordsNothing) {
    // Each row overflows or divides by zero: 12000 / 0 months, 100 * 2^5000, and 1e308 * 12000.
    const SolveCase outOfRange[] = {
        {'P', 12000, 0, 0, 0, None, 0},     // no months to pay in
        {'N', 100, 1, 0, 5000, None, 0},    // grows past the largest number
        {'L', 1e308, 0, 0, 1000, None, 0},  // 12000 payments of that
    };
    for (const SolveCase& c : outOfRange) {
        SCOPED_TRACE(Describe(c));
        EngineRig<CalculatorSyntax> rig(SyntaxIds::Calculator);
        // A pending entry, so the display can show that the refused recording left it alone.
        rig.Keys("7");
        const FinanceKey& key = *FinanceKeyFor(c.key);
        FinanceFigures figures = FiguresFor(c);
        SolveFigures(key.kind, figures);
        // Solving raises no error of its own here; the refusal shows in what RecordFigures
        // returns.
        EXPECT_FALSE(RecordFigures(*rig.engine, key.kind, figures));
        EXPECT_EQ(rig.tape.Count(), 0);
        EXPECT_EQ(rig.Display(), "7");
        EXPECT_EQ(rig.notice.beeps, 1);
    }
}
