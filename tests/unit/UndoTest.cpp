// Undo and Redo on the core: every kind of change a user makes, undone and
// redone in the syntax it was made in, must give back exactly the document
// on the other side: the lines with their recalculated values, the list
// box's selection and top line, the entry line, the engine's calculation and
// the file's name and changed flag; and the keys that come next must work
// on it as if the change had never been made.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "engine/UndoRecorder.h"
#include "finance/FinanceCalculation.h"
#include "framework/AppContext.h"
#include "tests/unit/fakes/EngineRig.h"
#include "tests/unit/fakes/FixedResourceStrings.h"
#include "tests/unit/fakes/RecordingFileDialogs.h"
#include "tests/unit/fakes/RecordingLineEditor.h"
#include "tests/unit/fakes/RecordingWaitCursor.h"

namespace {
namespace fs = std::filesystem;
using Label = UndoRecorder::Label;

// What a user sees of the document, and what the next keys work on.
struct View {
    std::vector<std::string> lines;  // value text, operator column, code, units
    std::string entry;               // the entry line as shown
    std::string typed;               // what is typed on it
    std::vector<double> registers;
    std::vector<unsigned> codes;
    std::vector<double> stack;  // top first
    std::vector<bool> selected;
    int topIndex;
    std::uint16_t syntaxId;
    bool inverse;
    bool hyperbolic;
    int modified;
    std::string path;

    bool operator==(const View& o) const {
        return lines == o.lines && entry == o.entry && typed == o.typed && registers == o.registers &&
               codes == o.codes && stack == o.stack && selected == o.selected && topIndex == o.topIndex &&
               syntaxId == o.syntaxId && inverse == o.inverse && hyperbolic == o.hyperbolic &&
               modified == o.modified && path == o.path;
    }
};

std::ostream& operator<<(std::ostream& out, const View& v) {
    out << "{lines";
    for (const std::string& line : v.lines) out << " [" << line << "]";
    out << "; entry " << v.entry << " typed " << v.typed << "; codes";
    for (unsigned code : v.codes) out << " " << code;
    out << "; stack";
    for (double value : v.stack) out << " " << value;
    out << "; selected";
    for (bool each : v.selected) out << (each ? " 1" : " 0");
    return out << "; top " << v.topIndex << "; syntax " << v.syntaxId << "; inv " << v.inverse << " hyp "
               << v.hyperbolic << "; modified " << v.modified << "; path '"
               << v.path << "'}";
}

// The program around an engine, as the main window wires it, with the undo
// recorder installed: the syntax can be switched and steps taken.
class UndoRig final : public UndoHost {
public:
    explicit UndoRig(std::uint16_t syntaxId, const std::string& directory)
        : globals(syntaxId), directory(directory), tape(host), control(entry), recorder(tape, entry, trig, *this) {
        AppContext::AppName = "Pellix";
        AppContext::FileExtension = "px";
        tape.exitStyle = 1;
        tape.visibleLines = 3;
        tape.Create(0);
        memory.AttachIndicator(&indicator);
        trig.AttachControls(&trigControls);
        SelectSyntax(syntaxId);
        entry.Refresh();  // the entry line shows its 0, as the window does
        // The main window answers the request as the command it is.
        host.onRecalculation = [this] { Act(Label::Edit, [this] { engine->Recalculate(); }); };
        ActiveUndoRecorder = &recorder;
    }
    ~UndoRig() { ActiveUndoRecorder = nullptr; }

    Syntax& Engine() override { return *engine; }
    void SelectSyntax(std::uint16_t syntaxId) override {
        engine.reset();
        SyntaxId = syntaxId;
        if (syntaxId == SyntaxIds::AddingMachine)
            engine = std::make_unique<AddingMachineSyntax>(tape, memory, entry, trig);
        else if (syntaxId == SyntaxIds::Rpn)
            engine = std::make_unique<RpnSyntax>(tape, memory, entry, trig);
        else
            engine = std::make_unique<CalculatorSyntax>(tape, memory, entry, trig);
    }
    void HistoryChanged() override { ++historyChanges; }

    // One user action, as the main window runs one command.
    void Act(const char* label, const std::function<void()>& action) {
        const UndoRecorder::Step step(&recorder, label);
        action();
    }
    // Each key is one action, as each typed character is one command.
    void Keys(const std::string& keys) {
        for (char key : keys) Act(Label::Entry, [&] { engine->Input(static_cast<unsigned char>(key)); });
    }
    void Select(std::initializer_list<int> lines) { tape.box.Select(lines); }
    std::string PathOf(const char* name) const { return directory + "/" + name; }
    void SaveAs(const char* name) {
        ASSERT_EQ(tape.file.SetPath(PathOf(name).c_str()), 1);
        tape.WriteTape(0);
    }

    // The list box shows exactly the tape's lines, in order.
    bool ListBoxHoldsTheLines() const {
        std::vector<LineId> ids;
        for (const auto& line : tape.Lines()) ids.push_back(Tape::IdOf(line.get()));
        return ids == tape.box.items && tape.box.selected.size() == ids.size();
    }

    View Look() const {
        View v;
        for (const auto& line : tape.Lines()) {
            char text[160];
            std::snprintf(text, sizeof text, "%s|%c%c|%u|%u/%u", line->value.Text(), line->prefix, line->symbol,
                          line->op, line->value.Family(), line->value.Code());
            v.lines.emplace_back(text);
        }
        v.entry = control.Display();
        v.typed = entry.GetText();
        const CalcState& s = engine->State();
        v.registers = {s.accumulator.Value(), s.amount, s.product, s.productRegister, s.op1, s.op2, s.op3};
        v.codes = {s.lastOp, s.entryState, s.pendingFunction, s.functionLetter, entry.number.Code()};
        if (const auto* rpn = dynamic_cast<const RpnState*>(&s))
            for (ValueStack copy = rpn->stack; copy.Size() > 0;) v.stack.push_back(copy.Pop());
        v.selected = tape.box.selected;
        v.topIndex = tape.box.topIndex;
        v.syntaxId = SyntaxId;
        v.inverse = trig.Inverse();
        v.hyperbolic = trig.Hyperbolic();
        v.modified = tape.file.modified;
        v.path = tape.file.path.CStr();
        return v;
    }

    EngineGlobals globals;
    std::string directory;
    RecordingNotice notice;
    RecordingSettings settings;
    RecordingFileDialogs dialogs;
    FixedResourceStrings strings;
    RecordingWaitCursor cursor;
    RecordingTapeHost host;
    TestTape tape;
    NumberField entry;
    RecordingEntryControl control;
    MemBar memory;
    RecordingMemoryIndicator indicator;
    TrigBar trig;
    RecordingTrigControls trigControls;
    std::unique_ptr<Syntax> engine;
    UndoRecorder recorder;
    int historyChanges = 0;
};

// The shell's in-place edits: begun by one command, taken by the next one
// (the field's WM_COMMAND 2004), which recalculates.
// The line to edit is selected beforehand, as the user's click does.
void EditNumber(UndoRig& rig, double value) {
    rig.Act(nullptr, [&] { rig.tape.BeginLineEdit(); });
    rig.tape.SetLineEditor(std::unique_ptr<LineEditor>(RecordingLineEditor::Number(value, true)));
    rig.Act(Label::Edit, [&] { rig.engine->Recalculate(); });
}

void EditOperator(UndoRig& rig, char op) {
    rig.Act(nullptr, [&] { rig.tape.BeginLineEdit(); });
    rig.tape.SetLineEditor(std::unique_ptr<LineEditor>(RecordingLineEditor::Operator(' ', op, op, true)));
    rig.Act(Label::Edit, [&] { rig.engine->Recalculate(); });
}

void InsertLine(UndoRig& rig) {
    rig.Act(Label::InsertLine, [&] { rig.tape.Insert(std::make_unique<TapeLine>(0.0, TapeOpBlank, 0, ' ')); });
}

void Paste(UndoRig& rig, const char* text) {
    rig.Act(Label::Paste, [&] {
        rig.engine->EnterData(text, std::char_traits<char>::length(text) + 1, 1, EntrySource::Paste);
    });
}

// One kind of change: the keys and lines before it, the change as the
// program makes it (which records one step under `label`), and keys typed
// afterwards.
struct StepCase {
    const char* name;
    std::uint16_t syntaxId;
    std::function<void(UndoRig&)> before;
    const char* label;
    std::function<void(UndoRig&)> change;
    std::string afterwards;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c) { return out << c.name; }

const StepCase StepCases[] = {
    {"TotalOfTheCalculator", SyntaxIds::Calculator, [](UndoRig& r) { r.Keys("12+3"); }, Label::Entry,
     [](UndoRig& r) { r.Keys("="); }, "4+5="},
    {"PendingOperatorOfTheCalculator", SyntaxIds::Calculator, [](UndoRig& r) { r.Keys("2+4"); }, Label::Entry,
     [](UndoRig& r) { r.Keys("x"); }, "5x2="},
    {"ProductRegisterOfTheAddingMachine", SyntaxIds::AddingMachine, [](UndoRig& r) { r.Keys("100+20+20x3"); },
     Label::Entry, [](UndoRig& r) { r.Keys("="); }, "+T"},
    {"RepeatedAmountOfTheAddingMachine", SyntaxIds::AddingMachine, [](UndoRig& r) { r.Keys("7+"); }, Label::Entry,
     [](UndoRig& r) { r.Keys("+"); }, "+T"},
    {"StackOfTheRpnSyntax", SyntaxIds::Rpn, [](UndoRig& r) { r.Keys("2=3=4"); }, Label::Entry,
     [](UndoRig& r) { r.Keys("+"); }, "+x9="},
    {"EditOfANumberWithItsRecalculation", SyntaxIds::Calculator, [](UndoRig& r) {
         r.Keys("5+7+3=\x1b" "1+1=");
         r.Select({1});
     },
     Label::Edit, [](UndoRig& r) { EditNumber(r, 9); }, "2="},
    {"EditOfAnOperator", SyntaxIds::AddingMachine, [](UndoRig& r) { r.Keys("5+7+3+T"); r.Select({1}); },
     Label::Edit, [](UndoRig& r) { EditOperator(r, '-'); }, "4+T"},
    {"InsertLine", SyntaxIds::Calculator, [](UndoRig& r) { r.Keys("5+7+3+"); r.Select({1}); }, Label::InsertLine,
     InsertLine,
     "1="},
    {"DeleteOfSelectedLines", SyntaxIds::AddingMachine, [](UndoRig& r) { r.Keys("5+7+3+4+T2+"); r.Select({1, 3}); },
     Label::Delete, [](UndoRig& r) { r.Act(Label::Delete, [&] { r.tape.DeleteSelected(); }); }, "3+T"},
    {"MakeBreak", SyntaxIds::Calculator, [](UndoRig& r) { r.Keys("5+7+3+1="); r.Select({1}); }, Label::MakeBreak,
     [](UndoRig& r) {
         r.Act(Label::MakeBreak, [&] {
             TapeLine* line = r.tape.BeginLineEdit();
             line->op = TapeOpBreak;
             line->prefix = line->symbol = ' ';
             line->value.Set(0.0);
             r.host.RequestRecalculation();
         });
     },
     "2="},
    {"ClearKeyWithInvAndHyp", SyntaxIds::Calculator,
     [](UndoRig& r) {
         r.Keys("30+");
         r.trig.Command(TrigId::Inv);
         r.trig.Command(TrigId::Hyp);
     },
     Label::Entry, [](UndoRig& r) { r.Keys("\x1b"); }, "1="},
    {"PastedBatch", SyntaxIds::Calculator, [](UndoRig& r) { r.Keys("4+"); }, Label::Paste,
     [](UndoRig& r) { Paste(r, "10\n20 x\n3 =\n"); }, "1+1="},
    {"PasteInsertedBeforeASelectedLine", SyntaxIds::AddingMachine,
     [](UndoRig& r) { r.Keys("5+7+T"); r.Select({1}); }, Label::Paste, [](UndoRig& r) { Paste(r, "1\n2\n"); },
     "8+T"},
    {"ReuseOfSelectedLines", SyntaxIds::Rpn, [](UndoRig& r) { r.Keys("2=3+"); r.Select({0, 1}); }, Label::Reuse,
     [](UndoRig& r) { r.Act(Label::Reuse, [&] { r.engine->Input('u'); }); }, "x="},
    {"FinancialResultRecordedOnTheTape", SyntaxIds::Calculator, [](UndoRig& r) { r.Keys("3+"); }, Label::Record,
     [](UndoRig& r) {
         FinanceFigures figures;
         figures.startValue = 100000;
         figures.solveFor = IDC_LOAN_PAYMENT;
         StartFigures(FinanceKind::Loan, figures);
         SolveFigures(FinanceKind::Loan, figures);
         ASSERT_TRUE(RecordFigures(*r.engine, FinanceKind::Loan, figures));
     },
     "1="},
    {"NewForgetsTheFileName", SyntaxIds::Calculator,
     [](UndoRig& r) {
         r.Keys("5+7+");
         r.SaveAs("named.px");
         r.Keys("1+");
     },
     Label::New,
     [](UndoRig& r) {
         r.Act(Label::New, [&] {
             ASSERT_TRUE(r.tape.NewTape());
             r.engine->ClearAll();
         });
     },
     "2="},
    {"Clear", SyntaxIds::Rpn, [](UndoRig& r) { r.Keys("5=6=7"); r.Select({0}); }, Label::Clear,
     [](UndoRig& r) {
         r.Act(Label::Clear, [&] {
             ASSERT_TRUE(r.tape.Clear(false));
             r.engine->ClearAll();
         });
     },
     "x+="},
    {"OpenOfATapeFile", SyntaxIds::Calculator,
     [](UndoRig& r) {
         r.Keys("1+2+");
         r.SaveAs("other.px");
         r.Act(Label::New, [&] { r.tape.NewTape(); });
         r.Keys("8x");
     },
     Label::Open,
     [](UndoRig& r) {
         r.Act(Label::Open, [&] { ASSERT_TRUE(r.engine->ImportFile(r.PathOf("other.px").c_str())); });
     },
     "2="},
};

class UndoSteps : public ::testing::TestWithParam<StepCase> {
protected:
    UndoSteps() {
        char pattern[] = "/tmp/undo-XXXXXX";
        directory = mkdtemp(pattern);
    }
    ~UndoSteps() override { fs::remove_all(directory); }

    std::string directory;
};

TEST_P(UndoSteps, UndoAndRedoGiveBackTheDocumentOnEitherSide) {
    const StepCase& c = GetParam();
    UndoRig rig(c.syntaxId, directory);
    c.before(rig);
    const std::size_t earlier = rig.recorder.History().UndoCount();
    const View before = rig.Look();
    c.change(rig);
    const View after = rig.Look();
    ASSERT_NE(after.lines, before.lines);
    ASSERT_EQ(rig.recorder.History().UndoCount(), earlier + 1);
    EXPECT_STREQ(rig.recorder.History().UndoLabel(), c.label);

    ASSERT_TRUE(rig.recorder.Undo());
    EXPECT_EQ(rig.Look(), before);
    EXPECT_STREQ(rig.recorder.History().RedoLabel(), c.label);
    ASSERT_TRUE(rig.recorder.Redo());
    EXPECT_EQ(rig.Look(), after);
    EXPECT_TRUE(rig.ListBoxHoldsTheLines());

    // Undone again, the document goes on as one that never saw the change.
    ASSERT_TRUE(rig.recorder.Undo());
    rig.Keys(c.afterwards);
    UndoRig untouched(c.syntaxId, directory);
    c.before(untouched);
    untouched.Keys(c.afterwards);
    EXPECT_EQ(rig.Look(), untouched.Look());
}

INSTANTIATE_TEST_SUITE_P(EachKindOfChange, UndoSteps, ::testing::ValuesIn(StepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

class UndoHistoryTest : public UndoSteps {};

TEST_F(UndoHistoryTest, WhatChangesNoLineIsNoStep) {
    UndoRig rig(SyntaxIds::Calculator, directory);
    rig.Keys("12");  // typing on the entry line only
    rig.Act(nullptr, [&] { rig.tape.SelectAll(); });
    rig.Keys("+");
    rig.Act(nullptr, [&] { rig.SaveAs("saved.px"); });
    rig.Act(Label::Clear, [&] { rig.tape.DeselectAll(); });
    // An in-place edit that changes nothing, begun and ended by two actions.
    rig.Select({0});
    rig.Act(nullptr, [&] { rig.tape.BeginLineEdit(); });
    rig.tape.SetLineEditor(std::unique_ptr<LineEditor>(RecordingLineEditor::Number(12, false)));
    rig.Act(Label::Edit, [&] { rig.tape.EndLineEdit(false, true); });

    EXPECT_EQ(rig.recorder.History().UndoCount(), 1u);
    EXPECT_STREQ(rig.recorder.History().UndoLabel(), Label::Entry);
    EXPECT_EQ(rig.historyChanges, 1);
}

TEST_F(UndoHistoryTest, ANewChangeDropsTheRedoSteps) {
    UndoRig rig(SyntaxIds::Calculator, directory);
    rig.Keys("1+2+3+");
    ASSERT_TRUE(rig.recorder.Undo());
    ASSERT_TRUE(rig.recorder.Undo());
    EXPECT_EQ(rig.recorder.History().RedoCount(), 2u);
    rig.Keys("+");  // the 2 typed before the undone '+' is still on the entry line
    EXPECT_EQ(rig.recorder.History().RedoCount(), 0u);
    EXPECT_FALSE(rig.recorder.Redo());
    EXPECT_EQ(rig.recorder.History().UndoCount(), 2u);
    EXPECT_EQ(rig.recorder.History().RedoItemText(), "&Redo\tCtrl+Y");
    EXPECT_EQ(rig.recorder.History().UndoItemText(), "&Undo Entry\tCtrl+Z");
}

TEST_F(UndoHistoryTest, TheOldestStepsGoPastAHundred) {
    UndoRig rig(SyntaxIds::Calculator, directory);
    for (int i = 0; i < 105; ++i) rig.Keys("1+");
    ASSERT_EQ(rig.tape.Count(), 105);
    EXPECT_EQ(rig.recorder.History().UndoCount(), UndoHistory::Capacity);
    while (rig.recorder.Undo()) {
    }
    // Back to the fifth entry's '+', with the sixth 1 not typed over yet.
    EXPECT_EQ(rig.tape.Count(), 5);
    EXPECT_EQ(rig.Look().typed, "1");
    EXPECT_EQ(rig.recorder.History().RedoCount(), UndoHistory::Capacity);
    EXPECT_EQ(rig.recorder.History().UndoItemText(), "&Undo\tCtrl+Z");
}

TEST_F(UndoHistoryTest, AStepTakenInAnotherSyntaxBringsItsSyntaxBack) {
    UndoRig rig(SyntaxIds::Rpn, directory);
    rig.Keys("2=3=4");
    const View before = rig.Look();
    rig.Keys("=");
    rig.SelectSyntax(SyntaxIds::Calculator);  // as the Syntax menu does
    const View switched = rig.Look();
    ASSERT_TRUE(rig.recorder.Undo());
    EXPECT_EQ(rig.Look(), before);
    ASSERT_TRUE(rig.recorder.Redo());
    EXPECT_EQ(rig.Look(), switched);
    ASSERT_TRUE(rig.recorder.Undo());
    rig.Keys("+");  // 3 + 4 on the stack
    EXPECT_EQ(rig.control.Display(), "7");
}

TEST_F(UndoHistoryTest, LinesPutBackShowTheDecimalsInForceNow) {
    UndoRig rig(SyntaxIds::Calculator, directory);
    rig.Keys("2/3=");
    rig.Look();  // the lines are drawn with the decimals as needed
    rig.Select({0});
    rig.Act(Label::Delete, [&] { rig.tape.DeleteSelected(); });
    // Decimals 2, as the menu sets them and the tape shows them again.
    Decimals = 2;
    for (const auto& line : rig.tape.Lines()) line->value.Set(line->value.Value());
    ASSERT_TRUE(rig.recorder.Undo());
    EXPECT_STREQ(rig.tape.Lines().front()->value.Text(), "2.00");
}

// The changed flag after each action, against the saved file.
TEST_F(UndoHistoryTest, TheChangedFlagFollowsTheSavedTape) {
    UndoRig rig(SyntaxIds::Calculator, directory);
    struct Expectation {
        const char* action;
        std::function<void()> run;
        int modified;
    };
    const Expectation sequence[] = {
        {"typing an entry", [&] { rig.Keys("5+"); }, 1},
        {"undoing it to the empty start", [&] { rig.recorder.Undo(); }, 0},
        {"redoing it", [&] { rig.recorder.Redo(); }, 1},
        {"saving", [&] { rig.Act(nullptr, [&] { rig.SaveAs("flag.px"); }); }, 0},
        {"undoing past the save", [&] { rig.recorder.Undo(); }, 1},
        {"redoing back to the saved tape", [&] { rig.recorder.Redo(); }, 0},
        {"a further entry", [&] { rig.Keys("7+"); }, 1},
        {"undoing it to the saved tape", [&] { rig.recorder.Undo(); }, 0},
        {"saving the undone tape", [&] { rig.SaveAs("flag.px"); }, 0},
        {"redoing past that save", [&] { rig.recorder.Redo(); }, 1},
        {"deleting a line after saving again", [&] {
             rig.SaveAs("flag.px");
             rig.Select({0});
             rig.Act(Label::Delete, [&] { rig.tape.DeleteSelected(); });
         }, 0},
        {"undoing the delete", [&] { rig.recorder.Undo(); }, 0},
    };
    for (const Expectation& step : sequence) {
        step.run();
        EXPECT_EQ(rig.tape.file.modified, step.modified) << step.action;
    }
}

TEST_F(UndoHistoryTest, AnEditOpenAcrossActionsIsOneStepBackToTheLineBeforeIt) {
    UndoRig rig(SyntaxIds::AddingMachine, directory);
    rig.Keys("5+7+T");
    const View before = rig.Look();
    rig.Select({0});
    rig.Act(nullptr, [&] { rig.tape.BeginLineEdit(); });
    rig.tape.SetLineEditor(std::unique_ptr<LineEditor>(RecordingLineEditor::Number(50, true)));
    rig.Keys("3");  // the entry line takes keys meanwhile
    // The list box draws the line and takes the edit, then asks for the
    // recalculation: a command of its own.
    rig.tape.EndLineEdit(true, true);
    EXPECT_EQ(rig.Look().lines[2].substr(0, 3), "57|");
    ASSERT_EQ(rig.recorder.History().UndoCount(), 4u);
    EXPECT_STREQ(rig.recorder.History().UndoLabel(), Label::Edit);
    ASSERT_TRUE(rig.recorder.Undo());
    EXPECT_EQ(rig.Look().lines, before.lines);
}

// A long run of random changes on a tape that is full and rolls over, with
// undos and redos in between: every undo and redo must give back the
// document as it was on that side of its step, whatever came before.
TEST_F(UndoHistoryTest, RandomChangesOnAFullTapeComeBackInAnyOrder) {
    for (std::uint16_t syntaxId : {SyntaxIds::Calculator, SyntaxIds::AddingMachine, SyntaxIds::Rpn}) {
        SCOPED_TRACE("syntax " + std::to_string(syntaxId));
        UndoRig rig(syntaxId, directory);
        std::string numbers;
        for (int n = 1; n <= 296; ++n) numbers += std::to_string(n) + "\n";
        std::vector<View> past{rig.Look()};
        Paste(rig, numbers.c_str());
        std::vector<View> future;
        int walked = 0;
        std::mt19937 random(syntaxId);  // the same run on every machine
        auto line = [&] { return static_cast<int>(random() % static_cast<unsigned>(std::max(rig.tape.Count(), 1))); };
        for (int round = 0; round < 600; ++round) {
            const unsigned choice = random() % 100;
            if (choice < 40) {
                const bool redo = choice >= 25;
                std::vector<View>& from = redo ? future : past;
                std::vector<View>& to = redo ? past : future;
                const View now = rig.Look();
                if (!(redo ? rig.recorder.Redo() : rig.recorder.Undo())) continue;
                ASSERT_FALSE(from.empty());
                EXPECT_EQ(rig.Look(), from.back()) << (redo ? "redo" : "undo") << " in round " << round;
                from.pop_back();
                to.push_back(now);
                ++walked;
                ASSERT_TRUE(rig.ListBoxHoldsTheLines());
                continue;
            }
            if (choice < 60 && rig.tape.Count() > 0) rig.Select({line()});
            const int changes = rig.historyChanges;
            const View before = rig.Look();
            if (choice < 47)
                rig.Act(Label::Delete, [&] { rig.tape.DeleteSelected(); });
            else if (choice < 52)
                InsertLine(rig);
            else if (choice < 56)
                Paste(rig, "5\n6 x\n");
            else if (choice < 59)
                rig.Act(Label::Reuse, [&] { rig.engine->Input('u'); });
            else if (choice == 59)
                rig.Act(Label::Clear, [&] {
                    rig.tape.Clear(true);
                    rig.engine->ClearAll();
                });
            else
                rig.Keys(std::string(1, "1234567+-x=T%E"[random() % 14]));
            rig.Select({});
            ASSERT_TRUE(rig.ListBoxHoldsTheLines());
            if (rig.historyChanges == changes) continue;
            // A change was recorded: it drops the redo steps and, past the
            // bound, the oldest one.
            past.push_back(before);
            if (past.size() > UndoHistory::Capacity) past.erase(past.begin());
            future.clear();
        }
        EXPECT_GT(walked, 150);
    }
}

}  // namespace
