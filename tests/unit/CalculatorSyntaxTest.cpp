#include "engine/CalculatorSyntax.h"

#include <gtest/gtest.h>

#include "engine/FinanceFormulas.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
struct KeyCase {
    const char* keys;
    const char* display;
    std::vector<std::string> lines;
    std::vector<std::string> boxes;
};

// Test lists and failures name a case by its keys.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << "keys " << ::testing::PrintToString(c.keys); }

class CalculatorKeys : public ::testing::TestWithParam<KeyCase> {};

struct Calculator : EngineRig<CalculatorSyntax> {
    Calculator() : EngineRig(SyntaxIds::Calculator) {}
};
}  // namespace

TEST_P(CalculatorKeys, ShowAndRecord) {
    const KeyCase& c = GetParam();
    Calculator calc;
    calc.Keys(c.keys);
    EXPECT_EQ(calc.Display(), c.display);
    EXPECT_EQ(calc.Lines(), c.lines);
    EXPECT_EQ(calc.Boxes(), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CalculatorKeys,
    ::testing::Values(
        // Left to right, no precedence.
        KeyCase{"2+3x4=", "20", {"2| +", "3| x", "4| =", "20| T"}, {}},
        // Two operators in a row apply the first to the value shown.
        KeyCase{"2+x3=", "12", {"2| +", "2| x", "3| =", "12| T"}, {}},
        KeyCase{"10/4=", "2.5", {"10| /", "4| =", "2.5| T"}, {}},
        // A second = repeats nothing; the total line gets a separator before
        // the next line that shows a number.
        KeyCase{"5+3==", "8", {"5| +", "3| =", "8| T", "blank", "8| =", "8| T"}, {}},
        KeyCase{"0.1+0.2=", "0.3", {"0.1| +", "0.2| =", "0.3| T"}, {}},
        // % turns the entry into a fraction and records nothing itself.
        KeyCase{"200x5%=", "10", {"200| x", "0.05| =", "10| T"}, {}},
        KeyCase{"50+10%=", "50.1", {"50| +", "0.1| =", "50.1| T"}, {}},
        // The subtotal records the entry's value and changes nothing.
        KeyCase{"4+5s", "5", {"4| +", "5| S"}, {}},
        KeyCase{"2^10=", "1,024", {"2| ^", "10| =", "1,024| T"}, {}},
        // Errors: reported, a blank line recorded, the engine cleared.
        KeyCase{"1/0=", "0", {"1| /", "0| =", "0| T", "blank"}, {"Value Outside of Legal Range!"}},
        KeyCase{"0/0=", "0", {"0| /", "0| =", "0| T", "blank"}, {"Value Outside of Legal Range!"}}));

TEST(CalculatorSyntax, ErrorLeavesTheEngineClearedAndBoxOwnedByMainWindow) {
    Calculator calc;
    calc.Keys("7+1/0=");
    ASSERT_EQ(calc.notice.boxes.size(), 1u);
    const RecordingNotice::Box& box = calc.notice.boxes[0];
    EXPECT_FALSE(box.hasCaption);
    EXPECT_EQ(box.style, NoticeStyle::IconWarning);
    EXPECT_EQ(box.owner, MainWindowRef);
    EXPECT_EQ(calc.notice.beeps, 1);
    EXPECT_EQ(calc.State().accumulator.Value(), 0);
    EXPECT_EQ(calc.State().lastOp, '=');
    EXPECT_EQ(PendingError, nullptr);
    calc.Keys("2+3=");
    EXPECT_EQ(calc.Display(), "5");
}

// 'T' has no meaning in this syntax (its lines are still rewritten by replay).
TEST(CalculatorSyntax, UnknownKeyOnlyBeeps) {
    Calculator calc;
    calc.Keys("5+T");
    EXPECT_EQ(calc.notice.beeps, 1);
    EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"5| +"}));
    EXPECT_EQ(calc.State().lastOp, '+');
}

// Financial keys: amount with the letter, the rate with % (or =), the years
// with =; the function's result meets the operator pending before the letter.
TEST(CalculatorSyntax, FinancialKeysCollectTheirOperands) {
    Calculator calc;
    calc.Keys("10000P8%30=");
    EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"10,000| P", "8| %", "30| =", "73.376457387938| T"}));
    EXPECT_NEAR(calc.entry.GetValue(), 73.3764573879378, 1e-9);

    Calculator pending;
    pending.Keys("5+10000P8%30=");
    EXPECT_NEAR(pending.entry.GetValue(), 5 + 73.3764573879378, 1e-9);

    // Invest takes one operand more, each ended with '='.
    Calculator invest;
    invest.Keys("1000I8%100=1=");
    EXPECT_EQ(invest.Lines(), (std::vector<std::string>{"1,000| I", "8| %", "100| =", "1| =", "2,327.9921089202| T"}));

    // The rate can also end with '=' (taken as it is).
    Calculator rateByEquals;
    rateByEquals.Keys("100N0.05=10=");
    EXPECT_NEAR(rateByEquals.entry.GetValue(), 162.889462677744, 1e-9);
}

TEST(CalculatorSyntax, FinancialKeysWithRateZero) {
    Calculator calc;
    calc.Keys("12000P0%10=");
    EXPECT_EQ(calc.Display(), "100");
    calc.Keys("100L0%10=");
    EXPECT_EQ(calc.Display(), "12,000");
    calc.Keys("100F0%10=");
    EXPECT_EQ(calc.Display(), "12,000");
    calc.Keys("1000I0%50=2=");
    EXPECT_EQ(calc.Display(), "2,200");
    EXPECT_TRUE(calc.notice.boxes.empty());
}

TEST(CalculatorSyntax, OtherOperatorsAreRefusedWhileAFunctionWaitsForItsRate) {
    Calculator calc;
    calc.Keys("12L5+");
    ASSERT_EQ(calc.notice.boxes.size(), 1u);
    EXPECT_EQ(calc.notice.boxes[0].text, "Intermediate operations not allowed within function!");
    EXPECT_EQ(calc.notice.boxes[0].caption, "Warning");
    EXPECT_EQ(calc.notice.boxes[0].style, NoticeStyle::IconWarning);
    EXPECT_EQ(calc.notice.boxes[0].owner, 0u);
    EXPECT_EQ(calc.State().pendingFunction, 'R');
    EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"12| L"}));

    calc.Keys("%");  // 5 % is the rate 0.05
    EXPECT_DOUBLE_EQ(calc.State().op2, 0.05);
    EXPECT_EQ(calc.State().pendingFunction, 'L');
    calc.Keys("30=");
    EXPECT_NEAR(calc.entry.GetValue(), Loan(12, 0.05, 30), 1e-9);
    EXPECT_EQ(calc.State().pendingFunction, 0);
}
