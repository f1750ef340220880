#include "engine/RpnSyntax.h"

#include <gtest/gtest.h>

#include "engine/FinanceFormulas.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
struct KeyCase {
    const char* keys;
    const char* display;
    std::vector<std::string> lines;
    std::vector<double> stack;  // bottom first
};

// Test lists and failures name a case by its keys.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << "keys " << ::testing::PrintToString(c.keys); }

class RpnKeys : public ::testing::TestWithParam<KeyCase> {};

struct Rpn : EngineRig<RpnSyntax> {
    Rpn() : EngineRig(SyntaxIds::Rpn) {}

    // Empties the stack, bottom first.
    std::vector<double> TakeStack() {
        std::vector<double> values(engine->Stack().Size());
        for (auto it = values.rbegin(); it != values.rend(); ++it) *it = engine->Stack().Pop();
        return values;
    }
};
}  // namespace

TEST_P(RpnKeys, ShowRecordAndStack) {
    const KeyCase& c = GetParam();
    Rpn rpn;
    rpn.Keys(c.keys);
    EXPECT_EQ(rpn.Display(), c.display);
    EXPECT_EQ(rpn.Lines(), c.lines);
    EXPECT_EQ(rpn.TakeStack(), c.stack);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, RpnKeys,
    ::testing::Values(
        KeyCase{"3=4+", "7", {"3| E", "4| +"}, {7}},
        // An operator right after another takes its operands from the stack
        // and records the one it met.
        KeyCase{"3=4=5++", "12", {"3| E", "4| E", "5| +", "3|+E"}, {12}},
        KeyCase{"2=10^", "1,024", {"2| E", "10| ^"}, {1024}},
        // An empty stack gives 0.
        KeyCase{"5+", "5", {"5| +"}, {5}},
        KeyCase{"4==x", "16", {"4| E", "4| E", "4| x"}, {4, 16}},
        KeyCase{"9=3/", "3", {"9| E", "3| /"}, {3}},
        KeyCase{"10=4-", "6", {"10| E", "4| -"}, {6}},
        KeyCase{"5%", "0.05", {}, {}},
        KeyCase{"3E4E", "4", {"3| E", "4| E"}, {3, 4}},
        // The clear key empties the stack.
        KeyCase{"3=4=\x1b", "0", {"3| E", "4| E", "break"}, {}}));

TEST(RpnSyntax, FinancialKeysTakeTheirOperandsFromTheStack) {
    Rpn rpn;
    rpn.Keys("10000=0.08=30P");
    EXPECT_EQ(rpn.Lines(), (std::vector<std::string>{"10,000| E", "0.08| E", "30| P"}));
    EXPECT_NEAR(rpn.entry.GetValue(), Payment(10000, 0.08, 30), 1e-9);
    EXPECT_TRUE(rpn.TakeStack().empty());  // the result is not pushed

    Rpn invest;
    invest.Keys("1000=0.08=100=1I");
    EXPECT_NEAR(invest.entry.GetValue(), Invest(1000, 0.08, 100, 1), 1e-9);

    Rpn rateZero;
    rateZero.Keys("100=0=10L");
    EXPECT_EQ(rateZero.Display(), "12,000");
}

// A function pressed right after an operation takes the last result as its
// last operand and records it.
TEST(RpnSyntax, FunctionAfterAnOperationRecordsTheResultItTakes) {
    Rpn rpn;
    rpn.Keys("100=0.05=5=5+N");
    EXPECT_EQ(rpn.Lines().back(), "10|NE");
    EXPECT_NEAR(rpn.entry.GetValue(), Inflate(100, 0.05, 10), 1e-9);
}

TEST(RpnSyntax, ErrorsEmptyTheStack) {
    Rpn rpn;
    rpn.Keys("7=1=0/");
    EXPECT_EQ(rpn.Boxes(), (std::vector<std::string>{"Value Outside of Legal Range!"}));
    EXPECT_EQ(rpn.Display(), "0");
    EXPECT_TRUE(rpn.TakeStack().empty());
    EXPECT_EQ(rpn.Lines().back(), "blank");
}

// An operand line at the start of the replayed stretch meets an empty stack
// (here an Enter line whose column was edited to "EE"): it is rewritten with
// 0 and puts nothing back, so the stack holds only what the Enter pushed.
TEST(RpnSyntax, OperandLineReplayedOnAnEmptyStackLeavesTheStackAlone) {
    Rpn rpn;
    rpn.tape.Append(std::make_unique<TapeLine>(3, '=', 'E', 'E'));
    rpn.tape.SeekFirst();
    rpn.engine->Recalculate();
    EXPECT_EQ(rpn.Lines(), (std::vector<std::string>{"0|EE"}));
    EXPECT_EQ(rpn.TakeStack(), (std::vector<double>{0}));
}
