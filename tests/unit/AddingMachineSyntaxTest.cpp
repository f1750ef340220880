#include "engine/AddingMachineSyntax.h"

#include <gtest/gtest.h>

#include "engine/FinanceFormulas.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
struct KeyCase {
    const char* keys;
    const char* display;
    std::vector<std::string> lines;
    double total;  // the running total afterwards
};

// Test lists and failures name a case by its keys.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << "keys " << ::testing::PrintToString(c.keys); }

class AddingMachineKeys : public ::testing::TestWithParam<KeyCase> {};

struct AddingMachine : EngineRig<AddingMachineSyntax> {
    AddingMachine() : EngineRig(SyntaxIds::AddingMachine) {}
};
}  // namespace

TEST_P(AddingMachineKeys, ShowRecordAndKeepTheTotal) {
    const KeyCase& c = GetParam();
    AddingMachine adder;
    adder.Keys(c.keys);
    EXPECT_EQ(adder.Display(), c.display);
    EXPECT_EQ(adder.Lines(), c.lines);
    EXPECT_DOUBLE_EQ(adder.State().accumulator.Value(), c.total);
    EXPECT_TRUE(adder.notice.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, AddingMachineKeys,
    ::testing::Values(
        KeyCase{"5+3+T", "8", {"5| +", "3| +", "8| T"}, 0},
        // A second + adds the same amount again.
        KeyCase{"5++", "10", {"5| +", "5| +"}, 10},
        KeyCase{"10-4-", "-14", {"10| -", "4| -"}, -14},
        // The product register leaves the running total alone ...
        KeyCase{"10x3=", "30", {"10| x", "3| =", "30| T"}, 0},
        // ... until its result is added.
        KeyCase{"7+10x3=+", "37", {"7| +", "10| x", "3| =", "30| T", "blank", "30| +"}, 37},
        KeyCase{"8/2x3=", "12", {"8| /", "2| x", "3| =", "12| T"}, 0},
        // A percentage of the product chain, then added to or taken from its base.
        KeyCase{"200x5%+", "210", {"200| x", "5| %", "10| T", "blank", "210|+%"}, 0},
        KeyCase{"200x5%-", "190", {"200| x", "5| %", "10| T", "blank", "190|-%"}, 0},
        // A new amount after a % result is an ordinary amount.
        KeyCase{"200x5%7+", "7", {"200| x", "5| %", "10| T", "blank", "7| +"}, 7},
        // The subtotal prints the total and keeps it.
        KeyCase{"100+40+s", "140", {"100| +", "40| +", "140| S"}, 140},
        // = without a product prints and clears the total like T.
        KeyCase{"5+3+=", "8", {"5| +", "3| +", "8| T"}, 0}));

TEST(AddingMachineSyntax, FinancialKeysGoToTheProductRegister) {
    AddingMachine adder;
    adder.Keys("4+10000P8%30=");
    EXPECT_EQ(adder.Lines(), (std::vector<std::string>{"4| +", "10,000| P", "8| %", "30| =", "73.376457387938| T"}));
    EXPECT_DOUBLE_EQ(adder.State().accumulator.Value(), 4);
    adder.Keys("+");
    EXPECT_NEAR(adder.State().accumulator.Value(), 4 + Payment(10000, 0.08, 30), 1e-9);

    AddingMachine rateZero;
    rateZero.Keys("12000P0%10=");
    EXPECT_EQ(rateZero.Display(), "100");
}

TEST(AddingMachineSyntax, AnAmountEditedInPlaceIsANewAmount) {
    AddingMachine adder;
    adder.Keys("5+");
    // The user typed 7 into the entry line itself: a changed number.
    adder.control.editing = true;
    adder.control.text = "7";
    adder.entry.GetValue();
    ASSERT_TRUE(adder.entry.changed);
    adder.Keys("+");
    EXPECT_EQ(adder.Lines(), (std::vector<std::string>{"5| +", "7| +"}));
    EXPECT_EQ(adder.Display(), "12");
}

TEST(AddingMachineSyntax, UnknownKeyBeeps) {
    AddingMachine adder;
    adder.Keys("5E");
    EXPECT_EQ(adder.notice.beeps, 1);
    EXPECT_TRUE(adder.Lines().empty());
}
