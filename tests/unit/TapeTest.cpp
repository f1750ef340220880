/*
 * Exercises the tape as a whole: its list of lines, the list box that mirrors it, the current
 * position used for recalculation, line editing and batches. The fixture shows an empty tape on
 * recording fakes, and the tests then act on the tape and compare its lines with the box's items
 * and log, the notices and the requests that reached the host. The box holds line ids in tape
 * order, so most changes end in a comparison of box.items with Ids(). Recalculation itself is not
 * done here: the tape only sets its position and asks the host.
 */
#include "tape/Tape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/AppContext.h"
#include "numbers/NumberGlobals.h"
#include "tests/unit/fakes/RecordingLineEditor.h"
#include "tests/unit/fakes/RecordingNotice.h"
#include "tests/unit/fakes/RecordingSettings.h"
#include "tests/unit/fakes/RecordingTapeHost.h"
#include "tests/unit/fakes/TestTape.h"

namespace {

// A symbol of 0 makes the line show its operator character, which is what most tests want.
std::unique_ptr<TapeLine> Line(double value, std::uint16_t op, char symbol = 0, char prefix = ' ') {
    return std::make_unique<TapeLine>(value, op, symbol, prefix);
}

// The symbol is given as a blank because a break's own operator would otherwise be shown in the
// column.
std::unique_ptr<TapeLine> Break() { return Line(0, TapeOpBreak, ' ', ' '); }

class TapeTest : public ::testing::Test {
protected:
    TapeTest() : tape(host) { tape.Create(0); }

    // Appends lines valued 1, 2, 3, ... with the given operators ('B' a break).
    void AppendLines(const std::string& ops) {
        // The value is taken from the count before the append, so breaks and separators use up
        // numbers too: "+B+" gives 1, 0, 3.
        for (char op : ops) {
            const double value = tape.Count() + 1;
            tape.Append(op == 'B' ? Break() : Line(value, static_cast<unsigned char>(op)));
        }
    }
    void AppendNumbered(int count) {
        for (int i = 0; i < count; ++i) tape.Append(Line(tape.Count() + 1, '+'));
    }

    std::vector<double> Values() const {
        std::vector<double> values;
        for (const auto& line : tape.Lines()) values.push_back(line->value.Value());
        return values;
    }
    // The operator columns, one "ps" per line, joined by '|'.
    std::string Columns() const {
        std::string columns;
        for (const auto& line : tape.Lines()) {
            if (!columns.empty()) columns += '|';
            columns += line->prefix;
            columns += line->symbol;
        }
        return columns;
    }
    std::vector<LineId> Ids() const {
        std::vector<LineId> ids;
        for (const auto& line : tape.Lines()) ids.push_back(Tape::IdOf(line.get()));
        return ids;
    }
    // Walks from the front, and index must be below Count(): the end iterator would be
    // dereferenced otherwise. Tests with an empty tape therefore avoid calling it.
    TapeLine* At(int index) const {
        auto it = tape.Lines().begin();
        std::advance(it, index);
        return it->get();
    }
    // -1 stands for a position on no line; the values used by the tests that call this are
    // positive.
    double CurrentValue() const { return tape.Current() ? tape.Current()->value.Value() : -1; }

    RecordingNotice notice;
    RecordingSettings settings;
    RecordingTapeHost host;
    // Declared last, so the tape is built after the fakes it reports to and destroyed before them.
    TestTape tape;
};

TEST_F(TapeTest, IsConstructedAsTheHistoryPartWithItsFileDirectory) {
    // The extension is shared by the whole program, so it is put back at the end. The EXPECT
    // checks in between do not leave the test early, so the restore is reached even when one
    // fails.
    const SimpleString savedExtension = AppContext::FileExtension;
    AppContext::FileExtension.Assign("px");
    struct {
        const char* lastDir;  // null: no setting
        const char* directory;
    } cases[] = {{"D:\\TAPES", "D:\\TAPES"}, {nullptr, "C:\\WINDOWS"}, {"", "C:\\WINDOWS"}};
    for (const auto& c : cases) {
        settings.values.clear();
        if (c.lastDir) settings.values["Last Dir"] = c.lastDir;
        // The directory is picked during construction, so each setting needs a tape of its own.
        // The five visible lines are the constructor's value; reading the settings is a separate
        // step.
        TestTape fresh(host);

        EXPECT_STREQ(fresh.file.directory.CStr(), c.directory);
        EXPECT_STREQ(fresh.file.defaultExtension.CStr(), "px");
        EXPECT_STREQ(fresh.key, "History");
        EXPECT_EQ(fresh.command, 211u);
        EXPECT_EQ(fresh.exitStyle, 2);
        EXPECT_EQ(fresh.visibleLines, 5);
        EXPECT_EQ(fresh.handle, WindowRef{0});
    }
    AppContext::FileExtension = savedExtension;
}

TEST(TapeLine, ShowsTheOperatorUnlessGivenASymbol) {
    struct {
        std::uint16_t op;
        char symbol;
        char prefix;
        const char* column;
    } cases[] = {{'+', 0, ' ', " +"}, {TapeOpBlank, 0, ' ', "  "}, {'s', 'S', ' ', " S"},
                 {TapeOpBreak, ' ', ' ', "  "}, {'-', '%', '-', "-%"}, {'x', 'E', 'x', "xE"}};
    for (const auto& c : cases) {
        const TapeLine line(5, c.op, c.symbol, c.prefix);
        // Built from a list of two characters, the string keeps a zero symbol as a second
        // character, so a symbol left at 0 would not pass for a blank.
        EXPECT_EQ(std::string({line.prefix, line.symbol}), c.column) << c.op;
        EXPECT_EQ(line.op, c.op);
    }
}

TEST(TapeLine, TakesTheCurrentUnitsOrTheOverride) {
    // Units applies until PendingUnits is set, which then wins: the second line is plain although
    // Units still says minutes. Both are globals and are reset below, or lines built by later
    // tests would take them over.
    Units = UnitsMinutes;
    EXPECT_EQ(TapeLine(90, '+', 0, ' ').value.Code(), UnitsMinutes);
    PendingUnits = UnitsPlain;
    EXPECT_EQ(TapeLine(90, '+', 0, ' ').value.Code(), UnitsPlain);
    PendingUnits = 0;
    Units = UnitsPlain;
}

// The operator decides for totals and subtotals, not the character shown: 's' shown as 'S' counts,
// while operator 'S' does not. For '%' and 'E' the prefix decides, since the same symbols behind a
// blank prefix are not calculated.
TEST(TapeLine, CalculatedLinesAreTotalsSubtotalsOperandsAndPercentages) {
    struct {
        std::uint16_t op;
        char symbol;
        char prefix;
        bool calculated;
    } cases[] = {{'T', 0, ' ', true},  {'s', 'S', ' ', true},  {'+', '%', '+', true}, {'-', '%', '-', true},
                 {'x', 'E', 'x', true}, {'%', 0, ' ', false},  {'=', 'E', ' ', false}, {'+', 0, ' ', false},
                 {'#', 0, ' ', false},  {'S', 0, ' ', false}};
    for (const auto& c : cases)
        EXPECT_EQ(Tape::IsCalculated(TapeLine(1, c.op, c.symbol, c.prefix)), c.calculated)
            << c.prefix << (c.symbol ? c.symbol : static_cast<char>(c.op));
}

TEST_F(TapeTest, AppendKeepsTheListBoxInStepAndShowsTheNewestLine) {
    tape.file.modified = 0;
    AppendNumbered(7);

    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(tape.box.items, Ids());
    // Seven lines with five in view put the top at 7 - 5 = 2, so the newest line is the last one
    // shown.
    EXPECT_EQ(tape.box.topIndex, 2);
    EXPECT_EQ(tape.file.modified, 1);
}

TEST_F(TapeTest, ASeparatorFollowsATotalBeforeTheNextLineThatShowsANumber) {
    struct {
        const char* name;
        std::vector<std::pair<std::uint16_t, char>> lines;  // op, symbol
        const char* columns;
    } cases[] = {
        {"number after total", {{'T', 0}, {'+', 0}}, " T|  | +"},
        {"blank after total ends the effect", {{'T', 0}, {TapeOpBlank, 0}, {'+', 0}}, " T|  | +"},
        {"total after total", {{'T', 0}, {'T', 0}}, " T|  | T"},
        {"subtotal is no total", {{'s', 'S'}, {'+', 0}}, " S| +"},
    };
    for (const auto& c : cases) {
        // Clearing also drops the memory of a total, so a case that ends in one does not put a
        // separator into the next.
        tape.Clear(true);
        for (const auto& [op, symbol] : c.lines) tape.Append(Line(1, op, symbol));
        EXPECT_EQ(Columns(), c.columns) << c.name;
        EXPECT_EQ(tape.box.items, Ids()) << c.name;
    }
}

TEST_F(TapeTest, AppendToAFullTapeDropsTheOldestLine) {
    AppendNumbered(TapeCapacity);
    tape.box.log.clear();

    tape.Append(Line(301, '+'));

    EXPECT_EQ(tape.Count(), TapeCapacity);
    EXPECT_EQ(Values().front(), 2);
    EXPECT_EQ(Values().back(), 301);
    EXPECT_EQ(tape.box.items, Ids());
    // Redrawing is off between the delete and the scroll, so the steps in between are not painted.
    // The top is 300 lines less the 5 in view.
    EXPECT_EQ(tape.box.log, (std::vector<std::string>{"redraw 0", "delete 0", "add", "top 295", "redraw 1"}));
}

TEST_F(TapeTest, InsertPutsTheLineBeforeTheFirstSelectedLine) {
    // The insert before the total must leave this memory alone: the separator appears only with
    // the append at the end of the test.
    AppendLines("+T");  // a total: the next append gets a separator
    tape.box.Select({1});
    tape.file.modified = 0;
    tape.box.log.clear();

    EXPECT_TRUE(tape.Insert(Line(9, '+')));

    EXPECT_EQ(Values(), (std::vector<double>{1, 9, 2}));
    EXPECT_EQ(tape.box.items, Ids());
    EXPECT_EQ(tape.box.log, std::vector<std::string>{"insert 1"});  // no scrolling
    EXPECT_EQ(tape.file.modified, 1);

    tape.box.Select({});
    // Without a selection Insert takes the path of Append and so follows its separator rule as
    // well.
    tape.Insert(Line(4, '+'));  // nothing selected: appended, after a separator
    EXPECT_EQ(Columns(), " +| +| T|  | +");
}

// Room on a full tape is made by dropping the oldest line, which here is the very line to insert
// before. The insert is turned down before anything changes, so neither the lines nor the list box
// are touched.
TEST_F(TapeTest, InsertBeforeTheFirstLineOfAFullTapeIsRefused) {
    AppendNumbered(TapeCapacity);
    tape.box.Select({0});
    tape.box.log.clear();

    EXPECT_FALSE(tape.Insert(Line(0, '+')));

    ASSERT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(notice.boxes[0].text, "Cannot insert line before first entry because tape is full.");
    EXPECT_EQ(notice.boxes[0].caption, "Warning");
    EXPECT_EQ(notice.boxes[0].style, NoticeStyle::IconWarning);
    EXPECT_EQ(notice.boxes[0].owner, host.mainWindow);
    EXPECT_EQ(tape.Count(), TapeCapacity);
    EXPECT_EQ(Values().front(), 1);
    EXPECT_TRUE(tape.box.log.empty());
}

TEST_F(TapeTest, InsertIntoAFullTapeBeforeTheSecondLineDropsTheFirst) {
    AppendNumbered(TapeCapacity);
    tape.box.Select({1});
    tape.box.log.clear();

    EXPECT_TRUE(tape.Insert(Line(0, '+')));

    EXPECT_EQ(tape.Count(), TapeCapacity);
    EXPECT_EQ(Values()[0], 0);
    EXPECT_EQ(Values()[1], 2);
    EXPECT_EQ(tape.box.items, Ids());
    // Dropping the first line moves the selected one from index 1 to 0, so the insert goes to 0.
    // Using the index found before the drop would put the new line behind the selected one.
    EXPECT_EQ(tape.box.log, (std::vector<std::string>{"redraw 0", "delete 0", "insert 0", "redraw 1"}));
    EXPECT_TRUE(notice.boxes.empty());
}

TEST_F(TapeTest, DeleteSelectedRemovesTheLinesAndRecalculatesFromTheLineBefore) {
    AppendNumbered(8);
    tape.file.modified = 0;
    tape.box.Select({1, 3});
    double positionAtRequest = 0;
    host.onRecalculation = [&] { positionAtRequest = CurrentValue(); };

    tape.DeleteSelected();

    EXPECT_EQ(Values(), (std::vector<double>{1, 3, 5, 6, 7, 8}));
    EXPECT_EQ(tape.box.items, Ids());
    EXPECT_EQ(host.recalculations, 1);
    EXPECT_EQ(positionAtRequest, 1);
    EXPECT_EQ(host.mainFocus, 1);
    EXPECT_EQ(host.selectionFlags, std::vector<bool>{false});
    EXPECT_TRUE(tape.box.redraw);
    // Six lines remain and five are shown; the next test leaves two and does expect the scroll.
    EXPECT_FALSE(tape.box.Logged("scroll top"));  // more lines left than shown
    EXPECT_EQ(tape.file.modified, 0);
}

TEST_F(TapeTest, DeleteSelectedFromTheStartRecalculatesFromTheFirstLine) {
    AppendNumbered(4);
    tape.box.Select({0, 1});
    // There is no line before the deleted ones, so the position falls on the new first line,
    // valued 3.
    host.onRecalculation = [&] { EXPECT_EQ(CurrentValue(), 3); };

    tape.DeleteSelected();

    EXPECT_EQ(Values(), (std::vector<double>{3, 4}));
    EXPECT_TRUE(tape.box.Logged("scroll top"));
    EXPECT_TRUE(tape.box.Logged("deselect -1"));
    EXPECT_EQ(host.recalculations, 1);
}

TEST_F(TapeTest, DeleteSelectedWithNothingSelectedChangesNothing) {
    AppendNumbered(3);

    tape.DeleteSelected();

    EXPECT_EQ(tape.Count(), 3);
    // Even the request is left out, not just the delete, so an empty selection costs no
    // recalculation.
    EXPECT_EQ(host.recalculations, 0);
}

TEST_F(TapeTest, ClearEmptiesTheTapeAndForgetsTheTotal) {
    AppendLines("+T");

    EXPECT_TRUE(tape.Clear(true));

    EXPECT_EQ(tape.Count(), 0);
    EXPECT_TRUE(tape.box.items.empty());
    EXPECT_TRUE(tape.box.Logged("reset"));
    EXPECT_EQ(host.selectionFlags, std::vector<bool>{false});
    EXPECT_EQ(tape.file.modified, 0);
    EXPECT_EQ(tape.Current(), nullptr);
    AppendLines("+");
    EXPECT_EQ(Columns(), " +");  // no separator
}

TEST_F(TapeTest, ClearAsksAboutUnsavedContentsAndStopsWhenCancelled) {
    AppendNumbered(2);
    tape.exitStyle = 2;
    // Exit style 2 asks first. Cancelling makes Clear return false with the lines and the modified
    // mark kept, so a caller must check the result before it goes on to replace the contents.
    notice.answer = NoticeAnswer::Cancel;

    EXPECT_FALSE(tape.Clear(false));

    EXPECT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(tape.Count(), 2);
    EXPECT_EQ(tape.file.modified, 1);

    tape.exitStyle = 1;  // ignore
    EXPECT_TRUE(tape.Clear(false));
    EXPECT_EQ(tape.Count(), 0);
    EXPECT_EQ(notice.boxes.size(), 1u);
}

TEST_F(TapeTest, SelectedLinesComeInTapeOrder) {
    AppendNumbered(6);
    // The order of selecting does not matter; the result follows the tape.
    tape.box.Select({4, 1});
    std::vector<TapeLine*> selected;

    EXPECT_EQ(tape.SelectedLines(selected), 2);
    EXPECT_EQ(selected, (std::vector<TapeLine*>{At(1), At(4)}));
    EXPECT_EQ(tape.FirstSelected(), At(1));

    tape.box.Select({});
    EXPECT_EQ(tape.SelectedLines(selected), 0);
    // The vector is emptied, not added to, so a caller that reuses one is not left with the lines
    // of an earlier selection.
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(tape.FirstSelected(), nullptr);
}

TEST_F(TapeTest, AHiddenTapeHasNoSelectionAndAppendsWhatIsInserted) {
    AppendNumbered(3);
    tape.box.Select({0});
    // Destroy takes away the list box but not the lines. The selection lives in the box, so it is
    // gone too, and Insert has no line to go before.
    tape.Destroy();
    std::vector<TapeLine*> selected;

    EXPECT_EQ(tape.SelectedLines(selected), 0);
    EXPECT_EQ(tape.FirstSelected(), nullptr);
    EXPECT_TRUE(tape.Insert(Line(9, '+')));
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3, 9}));
}

TEST_F(TapeTest, ShowingTheTapeFillsTheListBoxWithTheNewestLinesInView) {
    tape.Destroy();
    // These appends happen while the tape is hidden; Create has to bring all twelve lines into the
    // box and scroll to 12 - 8 = 4.
    AppendNumbered(12);
    tape.visibleLines = 8;

    tape.Create(0);

    EXPECT_EQ(tape.box.items, Ids());
    EXPECT_EQ(tape.box.topIndex, 4);  // lines 5 to 12
    EXPECT_EQ(tape.box.log.front(), "redraw 0");
    EXPECT_EQ(tape.box.log.back(), "repaint");
    EXPECT_TRUE(tape.box.redraw);
}

TEST_F(TapeTest, SeekFirstInsertedMovesToTheFirstInsertedLineOnce) {
    AppendNumbered(5);
    tape.box.Select({3});
    tape.Insert(Line(10, '+'));
    tape.box.Select({1});
    tape.Insert(Line(11, '+'));
    TapeLine* first = At(4);  // 1 11 2 3 10 4 5
    tape.SeekFirst();

    EXPECT_EQ(tape.SeekFirstInserted(), first);
    EXPECT_EQ(tape.Current(), first);

    tape.SeekFirst();
    EXPECT_EQ(tape.SeekFirstInserted(), nullptr);  // the mark is forgotten
    EXPECT_EQ(tape.Current(), At(0));
}

// Removing the marked line does not remove the mark. The next seek finds no such line, returns
// null and moves to the first line, so that the recalculation covers the whole tape and not just a
// part whose start is unknown.
TEST_F(TapeTest, AFirstInsertedLineThatLeftTheTapeSendsRecalculationToTheFirstLine) {
    struct {
        const char* name;
        void (*remove)(TestTape&);
    } cases[] = {
        {"deleted", [](TestTape& t) { t.box.Select({2}); t.DeleteSelected(); }},
        {"dropped at capacity", [](TestTape& t) {
             while (t.Count() < TapeCapacity) t.Append(Line(0, '+'));
             // Three appends on the full tape drop 1, 2 and 10, the last being the marked line.
             for (int i = 0; i < 3; ++i) t.Append(Line(0, '+'));
         }},
    };
    for (const auto& c : cases) {
        tape.Clear(true);
        AppendNumbered(4);
        tape.box.Select({2});
        tape.Insert(Line(10, '+'));  // 1 2 10 3 4
        c.remove(tape);
        tape.box.Select({});
        tape.Insert(Line(20, '+'));  // appended: no new mark while the old one stands
        // Starts from the other end, so that arriving at the first line can only come from the
        // seek.
        tape.SeekLine(At(tape.Count() - 1));

        EXPECT_EQ(tape.SeekFirstInserted(), nullptr) << c.name;
        EXPECT_EQ(tape.Current(), At(0)) << c.name;
    }
}

TEST_F(TapeTest, PositionMovesOverTheLines) {
    AppendNumbered(3);

    EXPECT_EQ(tape.SeekFirst(), At(0));
    EXPECT_EQ(tape.SeekPrevious(), At(0));  // stays on the first line
    EXPECT_EQ(tape.SeekNext(), At(1));
    EXPECT_EQ(tape.SeekNext(), At(2));
    EXPECT_EQ(tape.SeekNext(), nullptr);  // past the end
    EXPECT_EQ(tape.SeekNext(), nullptr);
    // Past the end is one single place however often SeekNext is called, so one step back reaches
    // the last line.
    EXPECT_EQ(tape.SeekPrevious(), At(2));
    EXPECT_TRUE(tape.SeekLine(At(1)));
    EXPECT_EQ(tape.Current(), At(1));

    // Has the same contents as the first line and is still not found: lines are matched by
    // identity, and a failed seek leaves the position where it was.
    const TapeLine stranger(1, '+', 0, ' ');
    EXPECT_FALSE(tape.SeekLine(&stranger));
    EXPECT_EQ(tape.Current(), At(1));
}

TEST_F(TapeTest, SegmentStartsAfterTheNearestBreakAtOrBeforeThePosition) {
    struct {
        const char* layout;  // '+' a line, 'B' a break
        int position;        // -1: past the end
        int start;           // -1: nothing to replay
    } cases[] = {
        {"++B++B++", 1, 0}, {"++B++B++", 4, 3}, {"++B++B++", 2, 3}, {"++B++B++", 7, 6}, {"++B++B++", -1, 6},
        {"++B", 2, -1},     {"B+", 0, 1},       {"", -1, -1},       {"+++", -1, 0},
    };
    for (const auto& c : cases) {
        tape.Clear(true);
        AppendLines(c.layout);
        if (c.position < 0)
            while (tape.SeekNext()) {}
        else
            tape.SeekLine(At(c.position));

        TapeLine* start = tape.SeekSegmentStart();

        // At() is called only for a start of 0 or more, which keeps the empty tape out of it.
        EXPECT_EQ(start, c.start < 0 ? nullptr : At(c.start)) << c.layout << " at " << c.position;
        EXPECT_EQ(tape.Current(), start);
    }
}

TEST_F(TapeTest, RepaintReachesAShownListBoxOnly) {
    tape.Repaint();
    EXPECT_EQ(tape.box.log.back(), "repaint");
    tape.Destroy();
    tape.Repaint();  // nothing to repaint
}

TEST_F(TapeTest, BeginLineEditTakesTheFirstSelectedLineAndClearsTheSelection) {
    AppendNumbered(3);
    EXPECT_EQ(tape.BeginLineEdit(), nullptr);  // nothing selected
    tape.box.Select({2, 1});
    tape.box.log.clear();

    // The tape remembers the line itself, so the edit goes on after the selection is cleared. Of
    // the two selected lines the one higher on the tape is taken.
    EXPECT_EQ(tape.BeginLineEdit(), At(1));

    EXPECT_EQ(tape.EditingLine(), At(1));
    EXPECT_EQ(tape.box.SelectedCount(), 0);
    EXPECT_EQ(tape.box.log, (std::vector<std::string>{"deselect -1", "focus"}));
    EXPECT_EQ(host.selectionFlags, std::vector<bool>{false});
}

TEST_F(TapeTest, EndLineEditWritesTheChangeIntoTheLine) {
    struct {
        const char* name;
        // A function and not an object, because the tape takes ownership of the editor and
        // destroys it at the end of the edit; each case needs a new one.
        RecordingLineEditor* (*make)();
        std::uint16_t op;  // of the edited line
        double value;
        const char* column;
        std::uint16_t editedOp;
    } cases[] = {
        {"number", [] { return RecordingLineEditor::Number(7, true); }, '+', 7, " +", '+'},
        {"number of a blank line", [] { return RecordingLineEditor::Number(7, true); }, TapeOpBlank, 7, " #", '#'},
        {"operator", [] { return RecordingLineEditor::Operator(' ', 'S', 's', true); }, '+', 2, " S", 's'},
        {"unchanged", [] { return RecordingLineEditor::Number(7, false); }, '+', 2, " +", '+'},
    };
    for (const auto& c : cases) {
        tape.Clear(true);
        AppendNumbered(1);
        tape.Append(Line(2, c.op));
        AppendNumbered(1);
        tape.file.modified = 0;
        host.recalculations = 0;
        tape.box.Select({1});
        tape.BeginLineEdit();
        bool destroyed = false;
        RecordingLineEditor* editor = c.make();
        editor->destroyed = &destroyed;
        // Copied now, since the editor no longer exists after EndLineEdit.
        const bool changed = editor->changed;
        tape.SetLineEditor(std::unique_ptr<LineEditor>(editor));
        // Moves the position off the edited line, so the later check proves that EndLineEdit put
        // it there. That happens for the unchanged case too, although it requests no
        // recalculation.
        tape.SeekFirst();

        tape.EndLineEdit(true, true);

        TapeLine* line = At(1);
        EXPECT_EQ(line->value.Value(), c.value) << c.name;
        EXPECT_EQ(std::string({line->prefix, line->symbol}), c.column) << c.name;
        EXPECT_EQ(line->op, c.editedOp) << c.name;
        EXPECT_TRUE(destroyed) << c.name;
        EXPECT_EQ(tape.EditingLine(), nullptr) << c.name;
        EXPECT_EQ(tape.Current(), line) << c.name;
        EXPECT_EQ(host.recalculations, changed ? 1 : 0) << c.name;
        EXPECT_EQ(tape.file.modified, 0) << c.name;
    }
}

TEST_F(TapeTest, EndLineEditRequestsRecalculationOnlyForATakenChangeWithNotify) {
    struct {
        bool take, notify;
        int requests;
    } cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (const auto& c : cases) {
        AppendNumbered(1);
        host.recalculations = 0;
        tape.box.Select({0});
        tape.BeginLineEdit();
        auto* editor = RecordingLineEditor::Number(5, true);
        std::vector<bool>* takes = &editor->takes;
        tape.SetLineEditor(std::unique_ptr<LineEditor>(editor));
        bool sawTake = false;
        // Reads the editor's own record during the request. The change must have been taken by
        // then, and the editor must still exist: it is destroyed only after the host has been
        // asked.
        host.onRecalculation = [&] { sawTake = !takes->empty() && takes->back(); };

        tape.EndLineEdit(c.take, c.notify);

        EXPECT_EQ(host.recalculations, c.requests) << c.take << c.notify;
        EXPECT_EQ(sawTake, c.requests == 1);
        // The callback refers to variables of this pass of the loop and must not outlive them.
        host.onRecalculation = nullptr;
    }
}

// More digits typed than a double holds read as an infinity: the line keeps
// its value, the box says why, and nothing is recalculated.
TEST_F(TapeTest, AnEditToANumberNoDoubleHoldsIsRefused) {
    // Overflow in either direction and a value that is no number are all refused, although the
    // editor reports a change and both take and notify are set. The edit still ends.
    for (double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        tape.Clear(true);
        notice.boxes.clear();
        host.recalculations = 0;
        AppendNumbered(2);
        tape.box.Select({1});
        tape.BeginLineEdit();
        tape.SetLineEditor(std::unique_ptr<LineEditor>(RecordingLineEditor::Number(value, true)));

        tape.EndLineEdit(true, true);

        EXPECT_EQ(Values(), (std::vector<double>{1, 2})) << value;
        EXPECT_EQ(tape.EditingLine(), nullptr);
        ASSERT_EQ(notice.boxes.size(), 1u) << value;
        EXPECT_EQ(notice.boxes[0].text, "Value Outside of Legal Range!");
        EXPECT_EQ(notice.boxes[0].owner, host.mainWindow);
        EXPECT_EQ(host.recalculations, 0) << value;
    }
}

// The tape view asks for this after painting a line selected behind the
// editor; by then the edit may have ended, or another one begun.
TEST_F(TapeTest, TakeLineEditTakesOnlyTheEditOfTheLineItNames) {
    AppendNumbered(2);
    tape.box.Select({0});
    tape.BeginLineEdit();
    tape.SetLineEditor(std::unique_ptr<LineEditor>(RecordingLineEditor::Number(7, true)));

    // The id belongs to another line, so the running edit on the first line stays open and nothing
    // is requested.
    tape.TakeLineEdit(Tape::IdOf(At(1)));
    EXPECT_EQ(tape.EditingLine(), At(0));
    EXPECT_EQ(host.recalculations, 0);

    tape.TakeLineEdit(Tape::IdOf(At(0)));
    EXPECT_EQ(tape.EditingLine(), nullptr);
    EXPECT_EQ(At(0)->value.Value(), 7);
    EXPECT_EQ(host.recalculations, 1);
    // The id is right but the edit is over, so the count of requests stays at one.
    tape.TakeLineEdit(Tape::IdOf(At(0)));
    EXPECT_EQ(host.recalculations, 1);
}

TEST_F(TapeTest, EndLineEditWithoutAnEditorStillMovesThePosition) {
    AppendNumbered(3);
    tape.box.Select({1});
    tape.BeginLineEdit();  // Make Break and calculated lines open no editor
    tape.SeekFirst();

    tape.EndLineEdit(true, false);

    EXPECT_EQ(tape.Current(), At(1));
    EXPECT_EQ(tape.EditingLine(), nullptr);
    tape.EndLineEdit(true, true);  // nothing is being edited: nothing happens
    EXPECT_EQ(host.recalculations, 0);
}

TEST_F(TapeTest, AnEditedLineThatFallsOffTheTapeTakesItsEditorWithIt) {
    AppendNumbered(TapeCapacity);
    tape.box.Select({0});
    tape.BeginLineEdit();
    bool destroyed = false;
    auto* editor = RecordingLineEditor::Number(5, true);
    editor->destroyed = &destroyed;
    tape.SetLineEditor(std::unique_ptr<LineEditor>(editor));

    // Drops the first line, which is the one being edited. The editor has to go with it and the
    // edit be forgotten, or EndLineEdit would write into a line that no longer exists.
    tape.Append(Line(301, '+'));

    EXPECT_TRUE(destroyed);
    EXPECT_EQ(tape.EditingLine(), nullptr);
    tape.EndLineEdit(true, true);
    EXPECT_EQ(host.recalculations, 0);
}

TEST_F(TapeTest, DeleteSelectedTakesARunningEditFirst) {
    AppendNumbered(4);
    tape.box.Select({1});
    tape.BeginLineEdit();
    tape.SetLineEditor(std::unique_ptr<LineEditor>(RecordingLineEditor::Number(9, true)));
    std::vector<double> seen;
    host.onRecalculation = [&] { seen.push_back(static_cast<double>(tape.Count())); };
    tape.box.Select({2});

    tape.DeleteSelected();

    EXPECT_EQ(Values(), (std::vector<double>{1, 9, 4}));
    // Each entry is the line count at a request: four while the edit is taken, three after the
    // delete.
    EXPECT_EQ(seen, (std::vector<double>{4, 3}));  // the edit's request came before the delete
}

TEST_F(TapeTest, ModifiedIsSetOnlyByAppendAndInsert) {
    AppendNumbered(3);
    // Resets the mark left by the appends; the edit and the delete that follow must not set it
    // again.
    tape.file.modified = 0;
    tape.box.Select({1});
    tape.BeginLineEdit();
    tape.SetLineEditor(std::unique_ptr<LineEditor>(RecordingLineEditor::Number(9, true)));
    tape.EndLineEdit(true, true);
    tape.box.Select({0});
    tape.DeleteSelected();
    EXPECT_EQ(tape.file.modified, 0);

    tape.box.Select({0});
    tape.Insert(Line(1, '+'));
    EXPECT_EQ(tape.file.modified, 1);
}

TEST_F(TapeTest, SelectionCommandsSelectAndReportTheFlag) {
    AppendNumbered(4);
    tape.box.caretIndex = 2;
    tape.box.topIndex = 1;
    struct {
        const char* name;
        void (Tape::*command)();
        std::vector<bool> selected;
        bool flag;
    } cases[] = {
        {"select all", &Tape::SelectAll, {true, true, true, true}, true},
        {"deselect all", &Tape::DeselectAll, {false, false, false, false}, false},
        {"caret", &Tape::SelectAtCaret, {false, false, true, false}, true},
        {"top", &Tape::SelectTopLine, {false, true, false, false}, true},
    };
    for (const auto& c : cases) {
        // Starts from a selection that matches none of the expected ones, so a command that only
        // added to it would fail.
        tape.box.Select({0, 3});
        host.selectionFlags.clear();
        tape.box.log.clear();

        (tape.*c.command)();

        EXPECT_EQ(tape.box.selected, c.selected) << c.name;
        EXPECT_EQ(host.selectionFlags, std::vector<bool>{c.flag}) << c.name;
        EXPECT_EQ(tape.box.log.back(), "focus") << c.name;
    }
}

TEST_F(TapeTest, SelectionCommandsDoNothingOnAnEmptyTape) {
    tape.SelectAll();
    tape.SelectTopLine();
    // The test for an empty log comes first because back() must not be called on an empty vector.
    EXPECT_TRUE(tape.box.log.empty() || tape.box.log.back() != "focus");
    EXPECT_TRUE(host.selectionFlags.empty());
}

// ---- Batches -----------------------------------------------------------------

TEST_F(TapeTest, ABatchLeavesTheListBoxAloneThenRefillsItOnceWithTheNewestLinesInView) {
    AppendNumbered(3);
    tape.box.log.clear();

    tape.BeginBatch();
    tape.BeginBatch();  // nested: only the outer pair counts
    AppendNumbered(TapeCapacity);
    tape.EndBatch();
    EXPECT_TRUE(tape.box.log.empty());
    // The box still lists the three old lines, which have left the tape by now; it is out of step
    // until the outer EndBatch.
    EXPECT_EQ(tape.box.items.size(), 3u);
    tape.EndBatch();

    EXPECT_EQ(tape.Count(), TapeCapacity);
    // 3 + 300 appends on a tape of 300 drop the three oldest lines, so 4 is the first one left.
    EXPECT_EQ(Values().front(), 4);
    EXPECT_EQ(tape.box.items, Ids());
    EXPECT_EQ(tape.box.topIndex, TapeCapacity - tape.visibleLines);
    const auto& log = tape.box.log;
    EXPECT_EQ(std::count(log.begin(), log.end(), "reset"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "repaint"), 1);
    EXPECT_EQ(log.front(), "redraw 0");
    EXPECT_EQ(log.back(), "repaint");
}

// Inside a batch, lines are inserted before the line that was selected when
// it began; lines that leave the tape leave the selection, the others are
// selected again afterwards, and the view stays where it was.
TEST_F(TapeTest, ABatchInsertsBeforeItsSelectionAndKeepsWhatIsLeftOfIt) {
    AppendNumbered(TapeCapacity);
    tape.box.Select({0, 2});
    tape.box.topIndex = 7;

    tape.BeginBatch();
    EXPECT_FALSE(tape.Insert(Line(0, '+')));  // the selection starts at the first line: refused
    EXPECT_EQ(notice.boxes.size(), 1u);
    tape.box.Select({});                     // the list box is not asked any more
    std::vector<TapeLine*> selected;
    EXPECT_EQ(tape.SelectedLines(selected), 2);
    TapeLine* third = selected[1];
    tape.Append(Line(8, '+'));                // drops the selected first line
    EXPECT_EQ(tape.FirstSelected(), third);
    // After the append the tape starts 2, 3, and is full. Inserting before 3 drops 2, which gives
    // 9, 3.
    EXPECT_TRUE(tape.Insert(Line(9, '+')));  // before the third line, dropping the second
    tape.EndBatch();

    EXPECT_EQ(Values()[0], 9);
    EXPECT_EQ(Values()[1], 3);
    EXPECT_EQ(tape.box.items, Ids());
    EXPECT_EQ(tape.box.SelectedCount(), 1);
    EXPECT_EQ(tape.FirstSelected(), third);
    EXPECT_EQ(tape.box.topIndex, TapeCapacity - tape.visibleLines);  // a line was appended
    EXPECT_EQ(host.selectionFlags.back(), true);
}

TEST_F(TapeTest, ABatchThatChangesNoLineOnlyRepaints) {
    AppendNumbered(12);
    tape.box.Select({4});
    tape.box.log.clear();
    tape.BeginBatch();
    At(3)->value.Set(40);  // a recalculation rewrites values in place
    tape.EndBatch();
    // The box holds ids and not values, so a new value needs no refill, only a repaint. Without a
    // refill the selection is kept as well.
    EXPECT_EQ(tape.box.log, std::vector<std::string>{"repaint"});
    EXPECT_EQ(tape.box.SelectedCount(), 1);
}

}  // namespace
