// Replaying tape lines: recalculation after edits, insertions and deletions,
// Reuse Lines, and the entry of pasted numbers in every syntax.
#include <gtest/gtest.h>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/FinanceFormulas.h"
#include "engine/RpnSyntax.h"
#include "tape/TapeLinesFormat.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
// Lets a test enter numbers while a tape line is selected, as text import does.
template <class Base>
struct Inserting : Base {
    using Base::Base;
    void SetInserting(bool on) { this->inserting = on; }
};

struct Calculator : EngineRig<Inserting<CalculatorSyntax>> {
    Calculator() : EngineRig(SyntaxIds::Calculator) {}
};
struct AddingMachine : EngineRig<Inserting<AddingMachineSyntax>> {
    AddingMachine() : EngineRig(SyntaxIds::AddingMachine) {}
};
struct Rpn : EngineRig<Inserting<RpnSyntax>> {
    Rpn() : EngineRig(SyntaxIds::Rpn) {}
};

using Lines = std::vector<std::string>;
const std::string Esc(1, 27);
}  // namespace

// ---- Recalculate ---------------------------------------------------------------

TEST(Recalculate, RunToTheEndTheReplayedStateGoesOn) {
    Calculator calc;
    calc.Keys("2+3=");
    calc.EditLine(1, 4);
    EXPECT_EQ(calc.Lines(), (Lines{"2| +", "4| =", "6| T"}));
    EXPECT_EQ(calc.Display(), "6");
    EXPECT_FALSE(calc.engine->Replaying());
    calc.Keys("+1=");
    EXPECT_EQ(calc.Display(), "7");
    EXPECT_EQ(calc.control.redraws, (std::vector<bool>{false, true}));
    EXPECT_TRUE(calc.tape.box.Logged("repaint"));
}

// An edit before a break line leaves the lines after it and the calculation
// the user is in the middle of exactly as they were.
TEST(Recalculate, EndedAtABreakTheLiveCalculationIsRestored) {
    Calculator calc;
    calc.Keys("2+3=" + Esc + "10+12L5");
    const std::size_t before = calc.tape.Lines().size();
    calc.EditLine(1, 4);
    EXPECT_EQ(calc.Lines(), (Lines{"2| +", "4| =", "6| T", "break", "10| +", "12| L"}));
    EXPECT_EQ(calc.tape.Lines().size(), before);
    EXPECT_EQ(calc.Display(), "5");
    EXPECT_EQ(calc.State().pendingFunction, 'R');
    EXPECT_EQ(calc.State().lastOp, '+');
    EXPECT_EQ(calc.State().entryState, EntryState::Typing);
    calc.Keys("%30=");
    EXPECT_NEAR(calc.entry.GetValue(), 10 + Loan(12, 0.05, 30), 1e-9);
}

TEST(Recalculate, StartsAfterTheBreakBeforeTheChange) {
    Calculator calc;
    calc.Keys("1+1=" + Esc + "2+3=");
    calc.Line(2).value.Set(99);  // a stale total before the break stays
    calc.EditLine(5, 5);
    EXPECT_EQ(calc.Lines(), (Lines{"1| +", "1| =", "99| T", "break", "2| +", "5| =", "7| T"}));

    // On a break line itself, replay starts right after it.
    calc.tape.SeekLine(&calc.Line(3));
    calc.Line(4).value.Set(3);
    calc.engine->Recalculate();
    EXPECT_EQ(calc.Lines().back(), "8| T");
    EXPECT_EQ(calc.Line(2).value.Value(), 99);
}

TEST(Recalculate, RewritesAddingMachineTotalsAndPercentageLines) {
    AddingMachine adder;
    adder.Keys("5+3+T200x5%+");
    adder.EditLine(1, 4);
    adder.EditLine(5, 10);
    EXPECT_EQ(adder.Lines(), (Lines{"5| +", "4| +", "9| T", "blank", "200| x", "10| %", "20| T", "blank", "220|+%"}));
    EXPECT_EQ(adder.Display(), "220");
}

// The total after = is the one = printed; the amount + took from it is
// carried and follows it.
TEST(Recalculate, AddingMachineEqualsPrintsItsOwnTotal) {
    AddingMachine adder;
    adder.Keys("7+10x3=+T");
    adder.EditLine(2, 4);
    EXPECT_EQ(adder.Lines(), (Lines{"7| +", "10| x", "4| =", "40| T", "blank", "40| +", "47| T"}));
    EXPECT_DOUBLE_EQ(adder.State().accumulator.Value(), 0);
}

TEST(Recalculate, RewritesRpnOperandLinesWithTheStackOperand) {
    Rpn rpn;
    rpn.Keys("3=4=5++");
    rpn.EditLine(0, 1);
    EXPECT_EQ(rpn.Lines(), (Lines{"1| E", "4| E", "5| +", "1|+E"}));
    EXPECT_EQ(rpn.Display(), "10");
    EXPECT_EQ(rpn.engine->Stack().Size(), 1u);
    EXPECT_EQ(rpn.engine->Stack().Top(), 10);
}

TEST(Recalculate, RestoresTheLiveStackAtABreak) {
    Rpn rpn;
    rpn.Keys("3=4+" + Esc + "8=9=");
    rpn.EditLine(1, 5);
    EXPECT_EQ(rpn.Lines()[1], "5| +");
    EXPECT_EQ(rpn.engine->Stack().Size(), 2u);
    EXPECT_EQ(rpn.Display(), "9");
    rpn.Keys("x");
    EXPECT_EQ(rpn.Display(), "81");
    EXPECT_EQ(rpn.engine->Stack().Size(), 2u);  // 8 and 81
}

// The financial calculators record their results as these key sequences, so
// a recalculation recomputes the result.
TEST(Recalculate, RecomputesRecordedFinancialResults) {
    Calculator calc;
    calc.Keys("10000P8%30=");
    calc.EditLine(0, 20000);
    EXPECT_EQ(calc.Lines().back(), "146.75291477588| T");

    Rpn rpn;
    rpn.engine->PrintLine(10000, '=', 0, ' ');
    rpn.engine->PrintLine(0.08, '=', 0, ' ');
    rpn.engine->PrintLine(30, 'P', 0, ' ');
    rpn.engine->PrintLine(0, 'S', 0, ' ');
    rpn.tape.SeekFirst();
    rpn.engine->Recalculate();
    EXPECT_EQ(rpn.Lines().back(), "73.376457387938| S");

    AddingMachine adder;
    adder.Keys("100L0%10=");
    adder.EditLine(0, 50);
    EXPECT_EQ(adder.Lines().back(), "6,000| T");
}

TEST(Recalculate, AfterDeletingEveryLineTheEngineStartsAfresh) {
    Calculator calc;
    calc.Keys("2+3=4+");
    calc.tape.box.selected.assign(calc.tape.box.selected.size(), true);
    calc.tape.DeleteSelected();
    EXPECT_EQ(calc.host.recalculations, 1);
    EXPECT_TRUE(calc.tape.Lines().empty());
    EXPECT_EQ(calc.Display(), "0");
    EXPECT_EQ(calc.State().accumulator.Value(), 0);
    EXPECT_EQ(calc.State().lastOp, '=');
}

TEST(Recalculate, AfterDeletingALineItsSegmentIsReplayed) {
    Calculator calc;
    calc.Keys("2+3+4=");
    calc.tape.box.Select({1});
    calc.tape.DeleteSelected();
    EXPECT_EQ(calc.Lines(), (Lines{"2| +", "4| =", "6| T"}));
}

TEST(Recalculate, AnErrorOnTheWayIsReportedAndRecordsNothing) {
    Calculator calc;
    calc.Keys("6/3=");
    calc.EditLine(1, 0);
    EXPECT_EQ(calc.Boxes(), (std::vector<std::string>{"Value Outside of Legal Range!"}));
    EXPECT_EQ(calc.Lines(), (Lines{"6| /", "0| =", "0| T"}));
}

// A box shown during a replay runs a modal loop that goes on handling the
// window's messages: a recalculation asked for there waits until the running
// one is over, which stays a replay, recording no lines, to its end.
TEST(Recalculate, ARequestWhileReplayingRunsAfterTheReplay) {
    Calculator calc;
    calc.Keys("6/3=");
    bool stillReplaying = false;
    calc.notice.onShow = [&] {
        if (calc.notice.boxes.size() > 1) return;
        calc.engine->Recalculate();
        stillReplaying = calc.engine->Replaying();
        // A replay ended under the running one would have that one record a
        // line for each line it replays and walk on to it without end; an
        // empty tape ends the walk, so that the test can report it.
        if (!stillReplaying) calc.tape.DeleteAll();
    };
    calc.EditLine(1, 0);
    EXPECT_TRUE(stillReplaying);
    EXPECT_EQ(calc.Lines(), (Lines{"6| /", "0| =", "0| T"}));
    EXPECT_EQ(calc.Boxes().size(), 2u) << "the waiting recalculation ran and met the error again";
    EXPECT_FALSE(calc.engine->Replaying());
}

// However many of its lines run into an error or a refusal, a batch shows
// one box: a recalculation and a reuse go on past their errors as they
// always did, and a paste keeps going past refused operators.
TEST(Batch, ReportsWhatWentWrongOnce) {
    const std::string divisions = "6/0=6/0=6/0=6/0=";
    const struct {
        const char* name;
        void (*run)(Calculator&);
        const char* box;
    } cases[] = {
        {"recalculation",
         [](Calculator& calc) {
             calc.tape.SeekFirst();
             calc.engine->Recalculate();
         },
         "Value Outside of Legal Range!"},
        {"reuse",
         [](Calculator& calc) {
             calc.tape.box.selected.assign(calc.tape.box.selected.size(), true);
             calc.Keys("u");
         },
         "Value Outside of Legal Range!"},
        {"paste before a selected line",
         [](Calculator& calc) {
             calc.tape.box.Select({0});
             const char text[] = "6 / 0 =\n6 / 0 =\n6 / 0 =\n";
             calc.engine->EnterData(text, sizeof text, 1, EntrySource::Paste);
         },
         "Value Outside of Legal Range!"},
        {"paste inside a function",
         [](Calculator& calc) {
             const char text[] = "12 L 5 + 6 + 7 + 8 +";
             calc.engine->EnterData(text, sizeof text, 1, EntrySource::Paste);
         },
         "Intermediate operations not allowed within function!"},
        {"pasted lines that ask for statistics of no lines",
         [](Calculator& calc) {
             TapeLinesFormatId = 0xC123;
             const auto block = TapeLinesFormat::Encode({{1, {'m', 0}}, {2, {'m', 0}}, {3, {'m', 0}}});
             calc.engine->EnterData(block.data(), block.size(), TapeLinesFormatId, EntrySource::Paste);
         },
         "No Valid Tape Lines Selected!"},
    };
    for (const auto& c : cases) {
        Calculator calc;
        calc.Keys(divisions);
        calc.notice.boxes.clear();
        calc.notice.beeps = 0;
        c.run(calc);
        EXPECT_EQ(calc.Boxes(), std::vector<std::string>{c.box}) << c.name;
        EXPECT_LE(calc.notice.beeps, 1) << c.name;
        calc.Keys("1/0=");
        EXPECT_EQ(calc.Boxes().size(), 2u) << c.name << ": after the batch, errors show again";
    }
}

// A units override the user started (the apostrophe) survives a
// recalculation that ends at a break line.
TEST(Recalculate, EndedAtABreakTheUnitsOverrideIsRestored) {
    Calculator calc;
    Units = UnitsMinutes;
    calc.entry.number.SetFormat(UnitsMinutes);
    calc.Keys("90+30=" + Esc + "'");
    calc.EditLine(1, 60);
    EXPECT_EQ(calc.Lines()[2], "02:30| T");
    EXPECT_EQ(PendingUnits, UnitsPlain);
    EXPECT_EQ(calc.entry.number.Code(), UnitsPlain);
    calc.Keys("90+");
    EXPECT_EQ(calc.Lines().back(), "90| +");
}

// ---- Reuse Lines ---------------------------------------------------------------

TEST(ReuseLines, ComputesAndPrintsTheSelectedLinesAgain) {
    Calculator calc;
    calc.Keys("2+3=");
    calc.tape.box.Select({0, 1, 2});
    calc.Keys("u");
    EXPECT_EQ(calc.Lines(), (Lines{"2| +", "3| =", "5| T", "blank", "2| +", "3| =", "5| T"}));
    EXPECT_TRUE(calc.notice.boxes.empty());
}

TEST(ReuseLines, AddingMachinePercentageLinesAreRecomputed) {
    AddingMachine adder;
    adder.Keys("200x5%+");
    adder.tape.box.Select({0, 1, 2, 3, 4});
    adder.Keys("u");
    EXPECT_EQ(adder.Lines().back(), "210|+%");
}

TEST(ReuseLines, NothingSelectedIsReminded) {
    Calculator calc;
    calc.Keys("2+3=u");
    ASSERT_EQ(calc.notice.boxes.size(), 1u);
    EXPECT_EQ(calc.notice.boxes[0].text, "No Tape Lines Selected!");
    EXPECT_EQ(calc.notice.boxes[0].caption, "Reminder");
    EXPECT_EQ(calc.notice.boxes[0].style, NoticeStyle::IconInformation);
    EXPECT_EQ(calc.notice.boxes[0].owner, MainWindowRef);
    EXPECT_EQ(calc.Lines().size(), 3u);
}

// Reusing appends lines, here three for each line reused (separator, '=' and
// total); on a full tape the oldest lines fall off, among them selected lines
// not yet reused.
TEST(ReuseLines, ReusesAFullTapeWhileItsOldestLinesFallOff) {
    Calculator calc;
    for (int i = 0; i < TapeCapacity / 3; ++i) calc.Keys("1=");
    calc.tape.box.selected.assign(calc.tape.box.selected.size(), true);
    calc.Keys("u");
    EXPECT_EQ(calc.tape.Count(), TapeCapacity);
    EXPECT_EQ(calc.Lines().back(), "1| T");
}

TEST(ReuseLines, ALineThatReusesCannotStartAnotherReuse) {
    Calculator calc;
    calc.tape.Append(std::make_unique<TapeLine>(0.0, 'u', 0, ' '));
    calc.tape.box.Select({0});
    calc.Keys("u");
    EXPECT_EQ(calc.notice.beeps, 1);
    EXPECT_EQ(calc.tape.Count(), 1);
}

// ---- EnterText -----------------------------------------------------------------

TEST(EnterText, PastedNumbersAreEnteredAsTyped) {
    Calculator calc;
    EXPECT_TRUE(calc.engine->EnterText(EntrySource::Paste, 12, "+"));
    EXPECT_TRUE(calc.engine->EnterText(EntrySource::Paste, 3, "= and more"));
    EXPECT_EQ(calc.Lines(), (Lines{"12| +", "3| =", "15| T"}));
    EXPECT_EQ(calc.Display(), "15");
    // No operator is '+'; '*' is 'x'.
    EXPECT_TRUE(calc.engine->EnterText(EntrySource::Paste, 4, nullptr));
    EXPECT_TRUE(calc.engine->EnterText(EntrySource::Paste, 5, "*"));
    EXPECT_TRUE(calc.engine->EnterText(EntrySource::Paste, 2, "="));
    EXPECT_EQ(calc.Display(), "18");
    // A blank line of the text.
    EXPECT_TRUE(calc.engine->EnterText(EntrySource::Paste, 0, "\n"));
    EXPECT_EQ(calc.Lines().back(), "blank");
}

TEST(EnterText, PasteOnlyNumbersRecordsWithoutCalculating) {
    Calculator calc;
    EXPECT_TRUE(calc.engine->EnterText(EntrySource::PasteNumbers, 1, "#"));
    EXPECT_TRUE(calc.engine->EnterText(EntrySource::PasteNumbers, 2, "#"));
    EXPECT_EQ(calc.Lines(), (Lines{"1| #", "2| #"}));
    EXPECT_EQ(calc.State().accumulator.Value(), 0);
    EXPECT_TRUE(calc.engine->EnterText(0, 3, "+"));  // an unknown source does nothing
    EXPECT_EQ(calc.tape.Count(), 2);
}

TEST(EnterText, WithALineSelectedLinesAreInsertedBeforeIt) {
    Calculator calc;
    calc.Keys("2+3=");
    calc.tape.box.Select({1});
    calc.engine->SetInserting(true);
    EXPECT_TRUE(calc.engine->EnterText(EntrySource::Paste, 5, "+"));
    calc.engine->SetInserting(false);
    EXPECT_EQ(calc.Lines(), (Lines{"2| +", "5| +", "3| =", "5| T"}));
    EXPECT_EQ(calc.tape.SeekFirstInserted(), &calc.Line(1));
    calc.engine->Recalculate();
    EXPECT_EQ(calc.Lines().back(), "10| T");
}

TEST(EnterText, AFullTapeRefusingTheInsertStopsTheBatch) {
    Calculator calc;
    for (int i = 0; i < TapeCapacity; ++i) calc.Keys("1#");
    calc.tape.box.Select({0});
    calc.engine->SetInserting(true);
    EXPECT_FALSE(calc.engine->EnterText(EntrySource::Paste, 5, "+"));
    EXPECT_EQ(calc.Boxes(), (std::vector<std::string>{"Cannot insert line before first entry because tape is full."}));
}

TEST(EnterText, AddingMachinePercentageText) {
    AddingMachine adder;
    adder.Keys("200x5%");
    EXPECT_TRUE(adder.engine->EnterText(EntrySource::Paste, 0, "+%"));
    EXPECT_EQ(adder.Lines().back(), "210|+%");

    AddingMachine inserted;
    inserted.Keys("1+");
    inserted.tape.box.Select({0});
    inserted.engine->SetInserting(true);
    EXPECT_TRUE(inserted.engine->EnterText(EntrySource::Paste, 7, "-%"));
    EXPECT_EQ(inserted.Lines().front(), "7|-%");
    // Other texts are entered as by default.
    EXPECT_TRUE(inserted.engine->EnterText(EntrySource::Paste, 3, nullptr));
    EXPECT_EQ(inserted.Lines()[1], "3| +");
}

TEST(EnterText, RpnNumbersArePushedAndOperandLinesReplayed) {
    Rpn rpn;
    EXPECT_TRUE(rpn.engine->EnterText(EntrySource::Paste, 3, nullptr));
    EXPECT_TRUE(rpn.engine->EnterText(EntrySource::Paste, 4, "E"));
    EXPECT_TRUE(rpn.engine->EnterText(EntrySource::Paste, 5, "+"));
    EXPECT_TRUE(rpn.engine->EnterText(EntrySource::Paste, 0, "+E"));
    EXPECT_EQ(rpn.Lines(), (Lines{"3| E", "4| E", "5| +", "3|+E"}));
    EXPECT_EQ(rpn.Display(), "12");

    // A blank line stays blank even when the next line starts with an E.
    EXPECT_TRUE(rpn.engine->EnterText(EntrySource::Paste, 0, "\nEnd"));
    EXPECT_EQ(rpn.Lines().back(), "blank");

    Rpn numbers;
    numbers.tape.Append(std::make_unique<TapeLine>(1.0, '#', 0, ' '));
    numbers.tape.box.Select({0});
    numbers.engine->SetInserting(true);
    EXPECT_TRUE(numbers.engine->EnterText(EntrySource::Paste, 2, "xE"));
    EXPECT_EQ(numbers.Lines().front(), "2|xE");
}
