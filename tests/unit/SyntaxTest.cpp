// The engine's common key handling, functions, memory and statistics, run
// through the calculator syntax unless a case needs another.
#include "engine/Syntax.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
// Ties the syntax class to its id, so a test cannot pair the two wrongly. The default constructor
// is also what lets ExpectStatistic build a rig from nothing but its type.
struct Calculator : EngineRig<CalculatorSyntax> {
    Calculator() : EngineRig(SyntaxIds::Calculator) {}
};

struct AddingMachine : EngineRig<AddingMachineSyntax> {
    AddingMachine() : EngineRig(SyntaxIds::AddingMachine) {}
};

// These keys are control codes. They join a key text through std::string(1, key), because adding a
// char to a string literal would move the pointer instead of appending.
constexpr char Backspace = 8;
constexpr char ClearEntry = 12;
constexpr char Clear = 27;

// keys is a std::string, not a char pointer, because some cases are put together at run time from
// text and control codes. display and entryState are compared once, after the last key.
struct EntryCase {
    std::string keys;
    const char* display;
    std::uint16_t entryState;
};

// Test lists and failures name a case by its keys.
void PrintTo(const EntryCase& c, std::ostream* out) { *out << "keys " << ::testing::PrintToString(c.keys); }

class EntryKeys : public ::testing::TestWithParam<EntryCase> {};
}  // namespace

TEST_P(EntryKeys, EditTheEntry) {
    const EntryCase& c = GetParam();
    Calculator calc;
    calc.Keys(c.keys);
    EXPECT_EQ(calc.Display(), c.display);
    EXPECT_EQ(calc.State().entryState, c.entryState);
}

// The cases that end in a digit tell a continued number from a new one. In "2+3=7" the total 5 is
// a result, so 7 replaces it rather than making 57, and in "5+7#3" the '#' turns 7 into a result,
// so 3 does not make 73. Clear entry shows 0 but leaves the state at Result, while Backspace and
// '~' keep the number open for more digits.
INSTANTIATE_TEST_SUITE_P(
    Keys, EntryKeys,
    ::testing::Values(EntryCase{"1234", "1,234", EntryState::Typing},
                      EntryCase{"12" + std::string(1, Backspace), "1", EntryState::Typing},
                      EntryCase{"12~", "-12", EntryState::Typing},
                      EntryCase{"1.5", "1.5", EntryState::Typing},
                      // After a result a digit or '.' starts a new number.
                      EntryCase{"2+3=7", "7", EntryState::Typing},
                      EntryCase{"2+3=.", "0.", EntryState::Typing},
                      EntryCase{"2+3" + std::string(1, ClearEntry), "0", EntryState::Result},
                      EntryCase{"7#", "7", EntryState::Result},
                      EntryCase{"5+7#3", "3", EntryState::Typing}));

// A value no double holds can still reach the entry line (a line's value
// converted into smaller units, Reuse Number of such a line): every key that
// takes it reports it as out of range, clears the engine and records a blank
// line, and none stores or prints it.
TEST(Syntax, KeysRefuseAValueNoDoubleHolds) {
    // A new rig for each key, because the refusal clears the engine and a second key would then
    // find an ordinary 0 in the entry.
    for (const char* keys : {"+", "=", "#", "s", "x", "q", "S", "A"}) {
        Calculator calc;
        // Sets infinity straight into the entry, so the key under test is the first one to take
        // the value.
        calc.entry.SetValue(std::numeric_limits<double>::infinity(), 1);
        calc.Keys(keys);
        EXPECT_EQ(calc.Boxes(), std::vector<std::string>{"Value Outside of Legal Range!"}) << keys;
        EXPECT_EQ(calc.Lines(), std::vector<std::string>{"blank"}) << keys;
        EXPECT_EQ(calc.memory.Memory(), 0) << keys;
        EXPECT_EQ(calc.Display(), "0") << keys;
    }
}

TEST(Syntax, ClearEntryChangesNoRegister) {
    Calculator calc;
    // The 3 is cleared to 0 while the 5 and its '+' stay, so '=' records 0 and the total is 5 + 0
    // = 5. Had the accumulator been cleared as well, the total would be 0.
    calc.Keys("5+3" + std::string(1, ClearEntry) + "=");
    EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"5| +", "0| =", "5| T"}));
}

TEST(Syntax, ClearRecordsABreakLineAndResetsEverything) {
    Calculator calc;
    // Even on a fresh engine, with nothing to reset, the key leaves its break line.
    calc.Keys(std::string(1, Clear));
    EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"break"}));

    // Gives Clear something to undo: both switches on, an addition begun and a second number
    // typed. On a fresh engine the checks below would pass even if Clear reset nothing.
    calc.trig.Command(TrigId::Inv);
    calc.trig.Command(TrigId::Hyp);
    calc.Keys("5+12L" + std::string(1, Clear));
    EXPECT_EQ(calc.Display(), "0");
    EXPECT_EQ(calc.State().pendingFunction, 0);
    EXPECT_EQ(calc.State().lastOp, '=');
    EXPECT_EQ(calc.State().accumulator.Value(), 0);
    EXPECT_FALSE(calc.trig.Inverse());
    EXPECT_FALSE(calc.trigControls.hyp);
    EXPECT_EQ(calc.Lines().back(), "break");
}

TEST(Syntax, ClearAlsoClearsAHalfTypedZero) {
    Calculator calc;
    // The value is 0 both before and after Clear, so just the display can show that the typed text
    // "0.00" was dropped along with the number.
    calc.Keys("0.00");
    EXPECT_EQ(calc.Display(), "0.00");
    calc.Keys(std::string(1, Clear));
    EXPECT_EQ(calc.Display(), "0");
}

TEST(Syntax, BlankLinesAndNumberOnlyLines) {
    Calculator calc;
    // '#' records the 7, then the space and the newline record a blank line each. Lines() shows
    // both as "blank", so the op, which keeps the key's own code (32 or 10), is checked
    // separately.
    calc.Keys("7# \n");
    EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"7| #", "blank", "blank"}));
    EXPECT_EQ(calc.Line(1).op, ' ');
    EXPECT_EQ(calc.Line(2).op, 10);
    // A blank line goes before the selected line.
    calc.tape.box.Select({0});
    calc.Keys(" ");
    EXPECT_EQ(calc.Line(0).op, ' ');
}

// With a time unit in use, the apostrophe makes the next number plain: its
// line shows a plain number and the entry then returns to the time format.
TEST(Syntax, ApostropheEntersOnePlainNumber) {
    Calculator calc;
    // The unit is held in two places, the global Units and the entry's own format, and both are
    // set before the first key.
    Units = UnitsMinutes;
    calc.entry.number.SetFormat(UnitsMinutes);

    // The same digits are read twice: the first 90 is shown as a time, 01:30, the one after the
    // apostrophe as plain 90. The values still add up as minutes, 90 + 90 + 30 = 210, shown as
    // 03:30.
    calc.Keys("90+'90+30=");
    EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"01:30| +", "90| +", "30| =", "03:30| T"}));
    EXPECT_EQ(calc.entry.number.Code(), UnitsMinutes);
    // The override is used up by one number. Were it still pending, a later number would be plain
    // too.
    EXPECT_EQ(PendingUnits, 0);
}

TEST(Syntax, ReuseNumberRecallsALineWithItsUnits) {
    Calculator calc;
    calc.Keys("90#");
    calc.Line(0).value.SetFormat(UnitsMinutes);  // a time line from a tape file

    // Leaves an addition open, so the recalled line becomes its second number: 5 + 90 = 95. The
    // sum is plain although one of the numbers was a time.
    calc.Keys("5+");
    calc.engine->RecallLine(&calc.Line(0));
    EXPECT_EQ(calc.entry.number.Code(), UnitsMinutes);
    EXPECT_DOUBLE_EQ(calc.entry.GetValue(), 90);
    EXPECT_EQ(calc.State().entryState, EntryState::Result);
    calc.Keys("=");
    // The line recorded for it keeps the time format; then the entry is plain again.
    EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"01:30| #", "5| +", "01:30| =", "95| T"}));
    EXPECT_EQ(calc.entry.number.Code(), UnitsPlain);

    // A null line is accepted and leaves the entry alone, here at the total of the sum above.
    calc.engine->RecallLine(nullptr);  // Reuse Number with nothing selected
    EXPECT_EQ(calc.Display(), "95");
}

TEST(Syntax, PiShowsPi) {
    Calculator calc;
    // The typed 7 must be replaced, not extended. The Result state checked below means that a
    // digit typed next starts a new number instead of adding to pi.
    calc.Keys("7");
    calc.engine->Input(TrigId::Pi);
    EXPECT_EQ(calc.Display(), "3.1415926535898");
    EXPECT_EQ(calc.State().entryState, EntryState::Result);
}

// ---- One-value functions -----------------------------------------------------

namespace {
// code is wider than a char because it holds either a character key or the id of a trigonometry
// button. A null error marks a case that must succeed and picks the branch of checks in
// ComputeOrReport.
struct FunctionCase {
    const char* keys;
    std::uint16_t code;
    bool inv;
    const char* display;
    const char* error;  // the box's text, or null
};

// Test lists and failures name a case by its keys: "keys "2" then Inv, l",
// a trigonometry button by its control id.
void PrintTo(const FunctionCase& c, std::ostream* out) {
    *out << "keys " << ::testing::PrintToString(c.keys) << " then " << (c.inv ? "Inv, " : "");
    // Codes below 128 are printed as the key itself. Larger ones are control ids, which a cast to
    // char would cut short.
    if (c.code < 128)
        *out << static_cast<char>(c.code);
    else
        *out << "button " << c.code;
}

class Functions : public ::testing::TestWithParam<FunctionCase> {};
}  // namespace

TEST_P(Functions, ComputeOrReport) {
    const FunctionCase& c = GetParam();
    Calculator calc;
    calc.Keys(c.keys);
    // Inv has to be switched on after the number and before the function, since the next function
    // uses it up. It must be off again whether that function succeeds or fails.
    if (c.inv) calc.trig.Command(TrigId::Inv);
    // Goes through Input rather than Keys because a button id does not fit into a text of chars.
    const bool ok = calc.engine->Input(c.code);
    EXPECT_EQ(calc.Display(), c.display);
    EXPECT_FALSE(calc.trig.Inverse());
    if (c.error) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(calc.Boxes(), (std::vector<std::string>{c.error}));
        EXPECT_FALSE(calc.notice.boxes[0].hasCaption);
        EXPECT_EQ(calc.notice.boxes[0].style, NoticeStyle::IconWarning);
        EXPECT_EQ(calc.notice.boxes[0].owner, MainWindowRef);
        EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"blank"}));
        // The error was handed over to the box. If it stayed pending, it could be reported a
        // second time by a later key.
        EXPECT_EQ(PendingError, nullptr);
    } else {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(calc.notice.boxes.empty());
        // A function that succeeds changes the entry and records nothing. A failed one leaves a
        // blank line, as checked above.
        EXPECT_TRUE(calc.Lines().empty());
        EXPECT_EQ(calc.State().entryState, EntryState::Result);
    }
}

constexpr const char* OutOfRange = "Value Outside of Legal Range!";
constexpr const char* NotWhole = "Factorial Requires A Positive Whole Number!";

// The limits come in pairs. 170! is about 7.26e306 and fits a double, whose largest value is about
// 1.8e308, while 171! is about 1.24e309 and does not. e to the 800th is likewise too large, as the
// exponent may reach only about 709. With Inv, 'l' raises ten to the entry, so 2 gives 100. Sin of
// 30 is 0.5, so angles are in degrees here.
INSTANTIATE_TEST_SUITE_P(
    Cases, Functions,
    ::testing::Values(FunctionCase{"4", 'r', false, "0.25", nullptr},
                      FunctionCase{"0", 'r', false, "0", OutOfRange},
                      FunctionCase{"9", 'q', false, "3", nullptr},
                      FunctionCase{"4~", 'q', false, "0", OutOfRange},
                      FunctionCase{"5", 'f', false, "120", nullptr},
                      FunctionCase{"0", 'f', false, "1", nullptr},
                      FunctionCase{"1", 'f', false, "1", nullptr},
                      FunctionCase{"5", '!', false, "120", nullptr},
                      FunctionCase{"170", 'f', false, "7.257415615308e+306", nullptr},
                      FunctionCase{"2.5", 'f', false, "0", NotWhole},
                      FunctionCase{"3~", 'f', false, "0", NotWhole},
                      FunctionCase{"171", 'f', false, "0", OutOfRange},
                      FunctionCase{"176", 'f', false, "0", OutOfRange},
                      FunctionCase{"100", 'l', false, "2", nullptr},
                      FunctionCase{"2", 'l', true, "100", nullptr},
                      FunctionCase{"100", 'l', true, "1e+100", nullptr},
                      FunctionCase{"0", 'l', false, "0", OutOfRange},
                      FunctionCase{"1", TrigId::Ln, false, "0", nullptr},
                      FunctionCase{"1", TrigId::Ln, true, "2.718281828459", nullptr},
                      FunctionCase{"0", TrigId::Ln, false, "0", OutOfRange},
                      FunctionCase{"800", TrigId::Ln, true, "0", OutOfRange},
                      FunctionCase{"30", TrigId::Sin, false, "0.5", nullptr},
                      FunctionCase{"0.5", TrigId::Sin, true, "30", nullptr},
                      FunctionCase{"2", TrigId::Cos, true, "0", OutOfRange}));

TEST(Syntax, InvAppliesToOneFunctionAndLeavesHyp) {
    Calculator calc;
    calc.trig.Command(TrigId::Inv);
    calc.trig.Command(TrigId::Hyp);
    // The same keys are typed twice. With Inv on they give 10 to the power 2 = 100, and the second
    // time the plain logarithm of 2, which shows that Inv was spent by the first 'l'.
    calc.Keys("2l");
    EXPECT_EQ(calc.Display(), "100");
    EXPECT_FALSE(calc.trigControls.inv);
    EXPECT_TRUE(calc.trigControls.hyp);
    calc.Keys("2l");
    EXPECT_EQ(calc.Display(), "0.30102999566398");
}

// ---- Memory ------------------------------------------------------------------

namespace {
// A tape line's value being edited in place.
class RecordingNumberEdit : public NumberEdit {
public:
    double GetValue() override { return value; }
    // Notes the text and the key but leaves value as the test set it, so a later key still reads
    // the same number.
    void ReplaceAndCommit(const char* text, char key) override {
        replaced = text;
        passedKey = key;
    }
    double value = 0;
    std::string replaced;
    char passedKey = 0;
};
}  // namespace

TEST(Syntax, MemoryKeysWorkOnTheMemoryAndRecordNothing) {
    Calculator calc;
    calc.Keys("5S");
    EXPECT_DOUBLE_EQ(calc.memory.Memory(), 5);
    EXPECT_EQ(calc.indicator.Current(), "M");
    // The memory keys leave the number being typed as it is.
    calc.Keys("3A");
    EXPECT_DOUBLE_EQ(calc.memory.Memory(), 58);
    calc.Keys("+3A");
    EXPECT_DOUBLE_EQ(calc.memory.Memory(), 61);
    // Recall replaces the typed 1 and closes the number. The one line found on the tape at the end
    // comes from the '+', none from a memory key.
    calc.Keys("1R");
    EXPECT_EQ(calc.Display(), "61");
    EXPECT_EQ(calc.State().entryState, EntryState::Result);
    calc.Keys("C");
    EXPECT_DOUBLE_EQ(calc.memory.Memory(), 0);
    EXPECT_EQ(calc.indicator.Current(), "");
    EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"53| +"}));
}

TEST(Syntax, MemoryKeysUseTheNumberBeingEditedInPlace) {
    Calculator calc;
    RecordingNumberEdit edit;
    edit.value = 1234.5;
    // From here on the memory keys read the edit instead of the entry. S stores 1234.5 although 7
    // was typed, A adds it again for 2469, and R hands the formatted text to the edit together
    // with the key.
    SetActiveNumberEdit(&edit);
    calc.Keys("7S");
    EXPECT_DOUBLE_EQ(calc.memory.Memory(), 1234.5);
    calc.Keys("A");
    EXPECT_DOUBLE_EQ(calc.memory.Memory(), 2469);
    calc.Keys("R");
    EXPECT_EQ(edit.replaced, "2,469");
    EXPECT_EQ(edit.passedKey, 'R');
    EXPECT_EQ(calc.Display(), "7");  // the entry is left alone
}

TEST(Syntax, MemoryAddThatOverflowsIsReportedAndKeepsTheMemory) {
    Calculator calc;
    calc.memory.Set(1.7e308);
    // Either value fits a double, but their sum, 3.4e308, does not. The sum therefore has to be
    // checked before it is stored, or the memory would be lost to an infinity.
    calc.engine->ShowResult(1.7e308, EntryState::Result);
    EXPECT_FALSE(calc.engine->Input('A'));
    EXPECT_DOUBLE_EQ(calc.memory.Memory(), 1.7e308);
    EXPECT_EQ(calc.Boxes(), (std::vector<std::string>{OutOfRange}));
    EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"blank"}));
}

// ---- Statistics --------------------------------------------------------------

namespace {
// selected holds line indexes counted from 0 in the tape that keys makes, so each must be below
// the number of lines those keys record.
struct StatisticCase {
    std::uint16_t syntaxId;
    const char* keys;  // make the tape
    std::vector<int> selected;
    std::uint16_t code;
    const char* display;
};

// Test lists and failures name a case by its syntax, tape keys, selected
// lines and statistic key.
void PrintTo(const StatisticCase& c, std::ostream* out) {
    *out << "syntax " << c.syntaxId << " keys " << ::testing::PrintToString(c.keys) << " lines";
    for (int index : c.selected) *out << ' ' << index;
    *out << " then " << static_cast<char>(c.code);
}

class Statistics : public ::testing::TestWithParam<StatisticCase> {};

// The syntax is a type fixed when compiling, while a case carries just an id, so the test below
// turns the id into a rig type. The tape is copied after the keys and before the statistic, to
// show that a statistic adds and changes no line.
template <class Rig>
void ExpectStatistic(const StatisticCase& c) {
    Rig rig;
    rig.Keys(c.keys);
    for (int index : c.selected) rig.tape.box.selected[static_cast<std::size_t>(index)] = true;
    const std::vector<std::string> lines = rig.Lines();
    EXPECT_TRUE(rig.engine->Input(c.code));
    EXPECT_EQ(rig.Display(), c.display);
    EXPECT_EQ(rig.Lines(), lines);
    EXPECT_TRUE(rig.notice.boxes.empty());
}
}  // namespace

TEST_P(Statistics, OverTheSelectedLines) {
    if (GetParam().syntaxId == SyntaxIds::AddingMachine)
        ExpectStatistic<AddingMachine>(GetParam());
    else
        ExpectStatistic<Calculator>(GetParam());
}

// The escape is a literal of its own because "\x1b10" would be read as one long hex code. The
// deviation divides by n - 1: for 2 and 4 it is the root of 2 / 1, about 1.414, and a single value
// gives 0 rather than a division by zero. On the adding machine 10, -3 and the total 7 average 14
// / 3, while the calculator adds 10 and 3 to 13, since its '-' belongs to the next number.
INSTANTIATE_TEST_SUITE_P(
    Cases, Statistics,
    ::testing::Values(
        // A break line is not counted.
        StatisticCase{SyntaxIds::Calculator, "\x1b" "10#", {0, 1}, 'a', "10"},
        StatisticCase{SyntaxIds::Calculator, "\x1b" "10#", {0, 1}, 'c', "1"},
        StatisticCase{SyntaxIds::Calculator, "2#4#", {0, 1}, 'd', "1.4142135623731"},
        StatisticCase{SyntaxIds::Calculator, "2#", {0}, 'd', "0"},
        StatisticCase{SyntaxIds::Calculator, "2#4#9#", {0, 2}, 'm', "11"},
        // The adding machine's '-' lines count negative; totals count as they are.
        StatisticCase{SyntaxIds::AddingMachine, "10+3-", {0, 1}, 'm', "7"},
        StatisticCase{SyntaxIds::AddingMachine, "10+3-T", {0, 1, 2}, 'a', "4.6666666666667"},
        StatisticCase{SyntaxIds::Calculator, "10+3-", {0, 1}, 'm', "13"}));

TEST(Syntax, StatisticsWithoutUsableLinesWarnAndKeepTheEngine) {
    Calculator calc;
    calc.Keys("\x1b" "5+3");
    // Selects the break line alone, which holds no usable number. Input still returns true, and
    // while the typed 3 gives way to 0, the accumulator keeps its 5 and the tape gains no line.
    calc.tape.box.Select({0});
    EXPECT_TRUE(calc.engine->Input('m'));
    ASSERT_EQ(calc.notice.boxes.size(), 1u);
    EXPECT_EQ(calc.notice.boxes[0].text, "No Valid Tape Lines Selected!");
    EXPECT_EQ(calc.notice.boxes[0].caption, "Warning");
    EXPECT_EQ(calc.notice.boxes[0].style, NoticeStyle::IconInformation);
    EXPECT_EQ(calc.notice.boxes[0].owner, MainWindowRef);
    EXPECT_EQ(calc.Display(), "0");
    EXPECT_EQ(calc.State().accumulator.Value(), 5);
    EXPECT_EQ(calc.Lines(), (std::vector<std::string>{"break", "5| +"}));

    // With no line selected at all the outcome is the same. The first box was not removed, hence
    // the count of 2.
    calc.tape.box.selected.assign(calc.tape.box.selected.size(), false);
    calc.engine->Input('a');
    EXPECT_EQ(calc.notice.boxes.size(), 2u);
}
