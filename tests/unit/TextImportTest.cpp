/*
 * Runs number import from strings, memory blocks and files, and checks both the entries it yields
 * and the tape it leaves. The parsing tests feed a recording engine, which shows exactly what the
 * importer handed over; the others use the real calculator and adding machine engines and compare
 * the tape, the entry line, the notices and the wait cursor. ParseText is the direct way in for
 * text, EnterData takes a block with its size and kind, and ImportFile reads from disk. The
 * decimal and thousands characters and the remembered answer about an unclear decimal are shared
 * by the whole program, so a test sets the ones it depends on before it parses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "base/SyntaxGlobals.h"
#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "entry/MemBar.h"
#include "entry/NumberField.h"
#include "entry/TrigBar.h"
#include "framework/AppContext.h"
#include "numbers/NumberGlobals.h"
#include "tape/TapeLinesFormat.h"
#include "engine/TextDecoding.h"
#include "tests/unit/fakes/RecordingDecimalQuestion.h"
#include "tests/unit/fakes/RecordingEntryControl.h"
#include "tests/unit/fakes/RecordingNotice.h"
#include "tests/unit/fakes/RecordingSettings.h"
#include "tests/unit/fakes/RecordingTapeHost.h"
#include "tests/unit/fakes/RecordingWaitCursor.h"
#include "tests/unit/fakes/TestTape.h"

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// The fixture stores this number in TapeLinesFormatId, which is what makes EnterData read a block
// of this kind as binary records instead of text.
constexpr unsigned BlockKind = 0xC123;

// One entry as the syntax received it: the value and the operator text
// ("" for none, "\n" for a blank line).
struct Entry {
    double value;
    std::string text;
    // Values are compared exactly, with no tolerance, so an expected number has to be the very
    // double the parser produces. A NaN entry would not even equal itself.
    bool operator==(const Entry& other) const { return value == other.value && text == other.text; }
};
// GoogleTest uses this to print the entries of a failed comparison; it has to stay in the same
// namespace as Entry to be found.
std::ostream& operator<<(std::ostream& out, const Entry& e) { return out << "{" << e.value << ", '" << e.text << "'}"; }

const Entry Blank = {0, "\n"};

// A syntax that only records what the text import enters, and refuses the
// entry numbered `refuseAt` (counted from 1).
class RecordingSyntax : public Syntax {
public:
    using Syntax::Syntax;
    void Key(std::uint16_t) override {}
    bool EnterText(std::uint16_t, double x, const char* text) override {
        // The text is cut at two characters, or sooner at a NUL, because the importer may pass a
        // pointer into the remaining text: for "12 + 3 =" the first entry keeps "+ ". A null
        // pointer is stored as "".
        entries.push_back({x, text ? std::string(text, strnlen(text, 2)) : ""});
        // The entry is recorded before it is refused, so a refused one still counts in `entries`.
        return static_cast<int>(entries.size()) != refuseAt;
    }
    std::vector<Entry> entries;
    // 0 refuses nothing, because at least one entry is recorded by the time the numbers are
    // compared.
    int refuseAt = 0;
};

class TextImportTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so these program-wide settings are put back
    // to the same start whatever the previous test left in them.
    TextImportTest() {
        AppContext::AppName = "Pellix";
        Decimals = -1;
        Units = UnitsPlain;
        SetLocale('.', ',');
        MainWindowRef = host.mainWindow;
        TapeLinesFormatId = BlockKind;
        tape.exitStyle = 1;
        tape.Create(0);
    }
    // The point and comma come back here because several tests switch locale. The directory is
    // removed only if WriteFile made one.
    ~TextImportTest() override {
        SetLocale('.', ',');
        if (!directory.empty()) fs::remove_all(directory);
    }

    // Both characters are stored before RebuildNumberChars runs, since it takes no arguments and
    // has to work from the new pair. Assigning the globals without that call would leave it with
    // the old ones.
    static void SetLocale(char decimal, char thousands) {
        DecimalChar = decimal;
        ThousandsChar = thousands;
        RebuildNumberChars();
    }
    // Returns the entries of this text alone. The result of ParseText is dropped, so tests about
    // refusal or Cancel call it directly. Only a pointer is passed on, so a NUL inside the string
    // would end the text there.
    std::vector<Entry> Parse(const std::string& text, std::uint16_t source = EntrySource::Paste) {
        recorder.entries.clear();
        recorder.ParseText(text.c_str(), source);
        return recorder.entries;
    }
    std::string WriteFile(const std::string& name, const std::string& bytes) {
        if (directory.empty()) {
            // mkdtemp writes the generated name over the X's, so the pattern has to be a writable
            // array and not a string literal. Later calls in the same test reuse the directory.
            char pattern[] = "/tmp/textimport-XXXXXX";
            directory = mkdtemp(pattern);
        }
        const std::string path = directory + "/" + name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before its path is returned. Writing a std::string keeps any NUL bytes
        // in it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The tape as "value op-column" texts.
    std::vector<std::string> TapeText() const {
        std::vector<std::string> out;
        // A line is its value, one space, then the two operator characters. A prefix of ' '
        // therefore gives two spaces, as in "12  +".
        for (const auto& line : tape.Lines())
            out.push_back(std::string(line->value.Text()) + " " + line->prefix + line->symbol);
        return out;
    }

    RecordingNotice notice;
    RecordingDecimalQuestion question;
    RecordingSettings settings;
    RecordingWaitCursor cursor;
    RecordingTapeHost host;
    TestTape tape{host};
    MemBar memory;
    TrigBar trig;
    NumberField entry;
    // Built from the tape, memory, entry line and trig bar, so it has to be declared after them;
    // `tape` likewise comes after `host`.
    RecordingSyntax recorder{tape, memory, entry, trig};
    // Empty until the first WriteFile of the test.
    std::string directory;
};
}  // namespace

TEST_F(TextImportTest, NumbersAreFoundWithTheOperatorWrittenAfterThem) {
    // An operator may follow a word: in "5 apples x 3" the lone x belongs to 5, while in "5 apples
    // 3 x" the next number comes first and 5 gets none. The text passed on starts at the operator
    // and may reach into the next number: "12-.5" gives "-." for 12, and since that minus is used
    // up, .5 is read as positive. In "1e3x2" the 2 appears both in "x2" and as a number of its
    // own. A minus at the start of a line is a sign.
    struct Case {
        const char* text;
        std::vector<Entry> expected;
    } cases[] = {
        {"12 + 3 =", {{12, "+ "}, {3, "="}}},
        {"Total: 1,234.50", {{1234.5, ""}}},
        {"12-.5", {{12, "-."}, {0.5, ""}}},
        {"5 apples x 3", {{5, "x "}, {3, ""}}},
        {"5 apples 3 x", {{5, ""}, {3, "x"}}},
        {"10 L 3 =", {{10, "L "}, {3, "="}}},
        {"10 items L", {{10, ""}}},
        {"10 %\t", {{10, "%\t"}}},
        {"200 +% 7", {{200, "+%"}, {7, ""}}},
        {"1e3x2", {{1000, "x2"}, {2, ""}}},
        {"12 *", {{12, "*"}}},
        {"-5\n.5\n-.5\n", {{-5, ""}, {0.5, ""}, {-0.5, ""}}},
        {"4 E\r\n", {{4, "E\r"}}},
        {"no numbers here", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.expected) << c.text;
}

// Each empty line becomes a blank line; the line break that ends a number's
// line does not.
TEST_F(TextImportTest, EmptyLinesBecomeBlankLines) {
    // In "12\n\n\n34" the first break ends the line of 12 and the other two leave two blank lines.
    // A CR LF pair counts as one break, and a line holding only spaces or tabs counts as empty.
    struct Case {
        const char* text;
        std::vector<Entry> expected;
    } cases[] = {
        {"\n\n12", {Blank, Blank, {12, ""}}},
        {"12\n\n\n34", {{12, ""}, Blank, Blank, {34, ""}}},
        {"12\r\n34\r\n", {{12, ""}, {34, ""}}},
        {"12\r\n \t\r\n34", {{12, ""}, Blank, {34, ""}}},
        {"12\n\n", {{12, ""}, Blank}},
        {"\n\n", {Blank, Blank}},
        // Before the first number every line break counts, as if the text
        // began with an empty line.
        {"header\n\n12", {Blank, Blank, {12, ""}}},
        // A sign or point before the digits does not hide the empty lines.
        {"\n\n-5", {Blank, Blank, {-5, ""}}},
        {"12\n\n\n-.5", {{12, ""}, Blank, Blank, {-0.5, ""}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.expected) << c.text;
}

// The # replaces whatever operator the text had, and also marks a number that had none. Blank
// lines keep their place and are not marked.
TEST_F(TextImportTest, PasteOnlyNumbersMarksEveryNumber) {
    EXPECT_EQ(Parse("1 + 2\n\n3 x", EntrySource::PasteNumbers), (std::vector<Entry>{{1, "#"}, {2, "#"}, Blank, {3, "#"}}));
}

TEST_F(TextImportTest, LocaleCharactersAreReadInTheUsersForm) {
    // With the roles swapped, the point in "1.234,5" groups and the comma is the decimal, also
    // when no digit stands before it.
    SetLocale(',', '.');
    EXPECT_EQ(Parse("1.234,5 and ,25"), (std::vector<Entry>{{1234.5, ""}, {0.25, ""}}));
}

// At most 327 characters make one number; the rest of the run is read on.
TEST_F(TextImportTest, LongRunsAreCutAtTheNumberLimit) {
    // 325 zeros and "12" are exactly 327 characters, so the number is whole. One more zero pushes
    // the 2 past the limit: the first number ends in 1 and the 2 starts another.
    EXPECT_EQ(Parse(std::string(325, '0') + "12"), (std::vector<Entry>{{12, ""}}));
    EXPECT_EQ(Parse(std::string(326, '0') + "12"), (std::vector<Entry>{{1, ""}, {2, ""}}));
    const std::vector<Entry> huge = Parse(std::string(100000, '0'));
    // 305 full pieces take 99,735 of the zeros, and the 265 left over make the last one, 306 in
    // all.
    EXPECT_EQ(huge.size(), 100000u / 327 + 1);
}

// The text yields 1, two blank lines, 2 and 3, so refusing entry 2 or 3 shows that a refused blank
// line ends the batch just as a refused number does.
TEST_F(TextImportTest, RefusedEntryStopsTheBatch) {
    for (int refuseAt : {1, 2, 3}) {
        recorder.refuseAt = refuseAt;
        recorder.entries.clear();
        EXPECT_FALSE(recorder.ParseText("1\n\n\n2\n3", EntrySource::Paste)) << refuseAt;
        EXPECT_EQ(recorder.entries.size(), static_cast<std::size_t>(refuseAt));
    }
}

TEST_F(TextImportTest, TextWithoutItsNulIsReadOnlyWithinTheBlock) {
    const char text[] = {'1', '2', ' ', '+', ' ', '3'};
    // A size of 4 covers "12 +" and leaves out " 3". The array has no NUL, so the size is the only
    // end there is; reading on would give the operator text "+ " and a second entry of 3.
    EXPECT_TRUE(recorder.EnterData(text, 4, 1, EntrySource::Paste));
    EXPECT_EQ(recorder.entries, (std::vector<Entry>{{12, "+"}}));
}

TEST_F(TextImportTest, TapeLinesBlockEntersItsRecords) {
    // A record's operator is two characters, with 0 for an unused one, so {0, 0} arrives as no
    // operator at all.
    const Bytes block = TapeLinesFormat::Encode({{12.5, {'+', 0}}, {-3, {'+', '%'}}, {7, {0, 0}}});
    EXPECT_TRUE(recorder.EnterData(block.data(), block.size(), BlockKind, EntrySource::Paste));
    EXPECT_EQ(recorder.entries, (std::vector<Entry>{{12.5, "+"}, {-3, "+%"}, {7, ""}}));

    recorder.entries.clear();
    EXPECT_TRUE(recorder.EnterData(block.data(), block.size(), BlockKind, EntrySource::PasteNumbers));
    EXPECT_EQ(recorder.entries, (std::vector<Entry>{{12.5, "#"}, {-3, "#"}, {7, "#"}}));

    recorder.entries.clear();
    // Kind 2 is neither text nor the registered tape-lines number, so the same bytes are refused
    // and nothing is entered.
    EXPECT_FALSE(recorder.EnterData(block.data(), block.size(), 2, EntrySource::Paste));
    EXPECT_TRUE(recorder.entries.empty());
}

// The block's count is another program's word: only records really in the
// block are entered, and a count of 0 enters nothing and succeeds.
TEST_F(TextImportTest, TapeLinesCountIsNotTrustedPastTheBlock) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The count is a double: 2.9 is cut to 2, while -5 and NaN enter nothing. 1e18 is held to the
    // three records present, 35 bytes contain only two whole ones, and 6 bytes are shorter than
    // the count itself.
    struct Case {
        double count;
        std::size_t size;
        std::size_t entered;
    } cases[] = {
        {0, 40, 0}, {2, 40, 2}, {2.9, 40, 2}, {-5, 40, 0}, {nan, 40, 0}, {1e18, 40, 3}, {3, 35, 2}, {3, 6, 0},
    };
    for (const Case& c : cases) {
        Bytes block = TapeLinesFormat::Encode({{1, {'+', 0}}, {2, {'+', 0}}, {3, {'+', 0}}});
        // The count fills the first eight bytes. It is overwritten before the resize, because a
        // block already cut to 6 bytes would have no room for it.
        std::memcpy(block.data(), &c.count, sizeof c.count);
        block.resize(c.size);
        recorder.entries.clear();
        EXPECT_TRUE(recorder.EnterData(block.data(), block.size(), BlockKind, EntrySource::Paste));
        EXPECT_EQ(recorder.entries.size(), c.entered) << c.count << " in " << c.size;
    }
    EXPECT_TRUE(notice.boxes.empty());
}

TEST_F(TextImportTest, PastedTextIsCalculatedLikeTypedKeys) {
    CalculatorSyntax engine(tape, memory, entry, trig);
    const char text[] = "12 + 3 =";
    // The size here includes the closing NUL, which does not become part of the last operator.
    EXPECT_TRUE(engine.EnterData(text, sizeof text, 1, EntrySource::Paste));
    // The = enters 3 and then adds a total line of its own, just as the key does.
    EXPECT_EQ(TapeText(), (std::vector<std::string>{"12  +", "3  =", "15  T"}));
    EXPECT_EQ(entry.GetValue(), 15);
}

TEST_F(TextImportTest, PasteOnlyNumbersRecordsWithoutCalculating) {
    CalculatorSyntax engine(tape, memory, entry, trig);
    const char text[] = "1 + 2";
    EXPECT_TRUE(engine.EnterData(text, sizeof text, 1, EntrySource::PasteNumbers));
    EXPECT_EQ(TapeText(), (std::vector<std::string>{"1  #", "2  #"}));
    // The # lines are only notes on the tape: the accumulator stays at 0 instead of reaching 3.
    EXPECT_EQ(engine.State().accumulator.Value(), 0);
}

// With a line selected the entries go before it, and the tape is then
// recalculated from the first inserted line.
TEST_F(TextImportTest, EntriesGoBeforeTheSelectedLineAndAreRecalculated) {
    AddingMachineSyntax engine(tape, memory, entry, trig);
    for (char key : {'5', '+', '3', '+', 'T'}) engine.Input(static_cast<std::uint16_t>(key));
    ASSERT_EQ(TapeText(), (std::vector<std::string>{"5  +", "3  +", "8  T"}));
    // Index 1 is the "3  +" line, so the import has to land between 5 and 3.
    tape.box.Select({1});

    const char text[] = "10\n";
    EXPECT_TRUE(engine.EnterData(text, sizeof text, 1, EntrySource::Paste));
    // 10 had no operator and is entered with +. The total below it moves from 8 to 18, which shows
    // that the lines after the insertion were worked out again.
    EXPECT_EQ(TapeText(), (std::vector<std::string>{"5  +", "10  +", "3  +", "18  T"}));
    // Insertion ends with the batch.
    EXPECT_FALSE(engine.Inserting());
}

// A number no double holds (more digits than a double carries, an infinity
// or NaN in another program's tape-lines block) takes the out-of-range error
// path: one box, the engine cleared, no line for it, and the batch stops.
TEST_F(TextImportTest, ANumberNoDoubleHoldsIsAnErrorThatStopsTheBatch) {
    const double inf = std::numeric_limits<double>::infinity();
    // The 400 sevens are cut at 327 digits, and that first piece is already far above the largest
    // double, about 1.8e308. The 73 digits left over and "6 +" would both be legal numbers, so a
    // batch that carried on would show up as extra tape lines.
    const std::string text = "5 +\n" + std::string(400, '7') + " +\n6 +\n";
    const struct {
        const char* name;
        Bytes block;  // empty: the text
        std::uint16_t source;
        // The keys leave "1  +", "2  =" and "3  T", and index 1 is the = line. The 5 entered ahead
        // of the error stays before it, and the total still reads 3: a batch that stops does not
        // recalculate the lines below.
        bool selected;  // line 1 of "1 + 2 =" is selected
        std::vector<std::string> tape;
    } cases[] = {
        {"digits", {}, EntrySource::Paste, false, {"5  +"}},
        {"digits, numbers only", {}, EntrySource::PasteNumbers, false, {"5  #"}},
        {"digits before a selected line", {}, EntrySource::Paste, true, {"1  +", "5  +", "2  =", "3  T"}},
        {"infinity", TapeLinesFormat::Encode({{5, {'+', 0}}, {inf, {'+', 0}}, {6, {'+', 0}}}), EntrySource::Paste,
         false, {"5  +"}},
        {"minus infinity", TapeLinesFormat::Encode({{5, {'+', 0}}, {-inf, {'=', 'E'}}}), EntrySource::Paste, false,
         {"5  +"}},
        {"NaN", TapeLinesFormat::Encode({{5, {'#', 0}}, {std::nan(""), {'#', 0}}}), EntrySource::PasteNumbers,
         false, {"5  #"}},
    };
    for (const auto& c : cases) {
        // Tape, boxes and engine start afresh for each case, so one box means one error from this
        // case.
        tape.Clear(true);
        notice.boxes.clear();
        CalculatorSyntax engine(tape, memory, entry, trig);
        if (c.selected) {
            for (char key : {'1', '+', '2', '='}) engine.Input(static_cast<std::uint16_t>(key));
            tape.box.Select({1});
        }
        const bool entered = c.block.empty()
                                 ? engine.EnterData(text.c_str(), text.size() + 1, 1, c.source)
                                 : engine.EnterData(c.block.data(), c.block.size(), BlockKind, c.source);
        EXPECT_FALSE(entered) << c.name;
        EXPECT_EQ(TapeText(), c.tape) << c.name;
        // ASSERT and not EXPECT, because the next lines read boxes[0].
        ASSERT_EQ(notice.boxes.size(), 1u) << c.name;
        EXPECT_EQ(notice.boxes[0].text, "Value Outside of Legal Range!") << c.name;
        EXPECT_EQ(notice.boxes[0].style, NoticeStyle::IconWarning) << c.name;
        EXPECT_EQ(entry.GetValue(), 0) << c.name;
        // Without a selection the next case's entries go to the end of the tape, as its expected
        // lines require.
        tape.box.Select({});
    }
}

TEST_F(TextImportTest, FullTapeBeforeTheFirstLineStopsTheImport) {
    AddingMachineSyntax engine(tape, memory, entry, trig);
    // Each line's value is its index, so a front line that still holds 0 at the end proves that
    // nothing was put before it or pushed it out.
    for (int i = 0; i < TapeCapacity; ++i) tape.Append(std::make_unique<TapeLine>(i, '+', 0, ' '));
    tape.box.Select({0});
    const char text[] = "1\n2\n3\n";
    EXPECT_FALSE(engine.EnterData(text, sizeof text, 1, EntrySource::Paste));
    // One box for three numbers: the first refusal ends the batch, so 2 and 3 are not tried.
    ASSERT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(notice.boxes[0].text, "Cannot insert line before first entry because tape is full.");
    EXPECT_EQ(tape.Count(), TapeCapacity);
    EXPECT_EQ(tape.Lines().front()->value.Value(), 0);
}

// However many numbers a paste holds, the entry line shows one result, the
// list box is refilled and repainted once, and the wait cursor shows once.
TEST_F(TextImportTest, APastedBatchReachesTheWindowsOnceUnderTheWaitCursor) {
    CalculatorSyntax engine(tape, memory, entry, trig);
    RecordingEntryControl control(entry);
    // Both logs are emptied after the engine and control are built, so that the counts below cover
    // the paste alone.
    control.shown.clear();
    tape.box.log.clear();
    std::string text;
    // The numbers 1 to 400 add up to 400 * 401 / 2 = 80,200. With the = line and the total this
    // makes 402 lines, more than the tape keeps, yet the result still covers all of them.
    for (int n = 1; n <= 400; ++n) text += std::to_string(n) + " +\n";
    text += "0 =\n";

    EXPECT_TRUE(engine.EnterData(text.c_str(), text.size() + 1, 1, EntrySource::Paste));

    EXPECT_EQ(tape.Count(), TapeCapacity);
    EXPECT_EQ(control.shown, std::vector<std::string>{"80,200"});
    const auto& log = tape.box.log;
    EXPECT_EQ(std::count(log.begin(), log.end(), "reset"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "repaint"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "add"), TapeCapacity);
    EXPECT_EQ(tape.box.items.size(), static_cast<std::size_t>(TapeCapacity));
    EXPECT_EQ(cursor.captures, std::vector<WindowRef>{host.mainWindow});
    // A depth of 0 means the wait cursor was taken down again when the batch ended.
    EXPECT_EQ(cursor.depth, 0);
}

// The calculation goes on from the imported lines.
TEST_F(TextImportTest, ForeignFileIsImportedAsTextAndContinued) {
    CalculatorSyntax engine(tape, memory, entry, trig);
    // The length is given because the bytes contain a NUL. That NUL is left out, which joins "12"
    // and "3" into 123, and 0xA3 is a pound sign in Latin-1 and is passed over. The literal is
    // split because a hex or octal escape would otherwise take in the digits after it.
    const std::string path = WriteFile("sums.txt", std::string("\xA3" "12\0" "3 +\r\n4 =\r\n", 14));
    EXPECT_TRUE(engine.ImportFile(path.c_str()));
    EXPECT_EQ(TapeText(), (std::vector<std::string>{"123  +", "4  =", "127  T"}));
    EXPECT_EQ(entry.GetValue(), 127);
    EXPECT_EQ(tape.file.path.CStr(), path);
    EXPECT_EQ(tape.file.foreign, 1);
    EXPECT_TRUE(notice.boxes.empty());
    EXPECT_EQ(cursor.depth, 0);
    // A file import captures the main window twice, where a paste does so once.
    EXPECT_EQ(cursor.captures, (std::vector<WindowRef>{host.mainWindow, host.mainWindow}));
}

// The file is read whole: 999,999 bytes are, 1,000,000 are refused.
TEST_F(TextImportTest, ForeignFileOfAMillionBytesIsTooLarge) {
    CalculatorSyntax engine(tape, memory, entry, trig);
    // 999,998 spaces and the 7 make 999,999 bytes, the largest size accepted. The digit comes
    // last, so finding it shows that the file was read to its end.
    EXPECT_TRUE(engine.ImportFile(WriteFile("fits.txt", std::string(999998, ' ') + "7").c_str()));
    EXPECT_EQ(TapeText(), (std::vector<std::string>{"7  +"}));
    EXPECT_TRUE(notice.boxes.empty());

    EXPECT_FALSE(engine.ImportFile(WriteFile("big.txt", std::string(999999, ' ') + "7").c_str()));
    // The refusal comes after the tape has been emptied: the "7  +" of the first import is gone.
    EXPECT_EQ(tape.Count(), 0);
    ASSERT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(notice.boxes[0].text,
              "Foreign format file too large to read!  Try using copy and paste to selectively extract the "
              "information you want.");
    EXPECT_FALSE(notice.boxes[0].hasCaption);
    EXPECT_EQ(notice.boxes[0].style, NoticeStyle::IconWarning);
    EXPECT_EQ(notice.boxes[0].owner, host.mainWindow);
}

TEST_F(TextImportTest, TapeFileIsLoadedAndNothingOpenedIsFailure) {
    CalculatorSyntax engine(tape, memory, entry, trig);
    // The bytes begin with the name the fixture puts in AppName, and the file is loaded as a tape,
    // with `foreign` at 0, rather than read as text. The length is explicit because of the NULs
    // inside.
    const std::string file("Pellix\0\x66\x66\x46\x40\x01\x00\xF1\x00\xF1\x00\0\0\0\0\0\0\x28\x40+\0 +", 29);
    EXPECT_TRUE(engine.ImportFile(WriteFile("one.px", file).c_str()));
    EXPECT_EQ(TapeText(), (std::vector<std::string>{"12  +"}));
    EXPECT_EQ(tape.file.foreign, 0);

    // A file that cannot be opened leaves the tape as it was, unlike one refused for its size.
    EXPECT_FALSE(engine.ImportFile((directory + "/missing.txt").c_str()));
    EXPECT_EQ(TapeText(), (std::vector<std::string>{"12  +"}));
}

// Other programs' numbers, as each locale's user would read them. `asks`:
// the text is unclear there, and the question is answered with '.'.
TEST_F(TextImportTest, NumbersAreReadAsTheirAuthorWroteThem) {
    struct Locale {
        const char* name;
        char decimal;
        char thousands;
    };
    const Locale english{"English", '.', ','}, german{"German", ',', '.'}, french{"French", ',', ' '},
        swiss{"Swiss", '.', '\''};
    // Some cases turn on small differences. "1234,567" cannot be grouping, with four digits before
    // the comma, so it is a decimal and nothing is asked. Read with the point, "12,50" falls apart
    // into 12 and 50, because a group needs three digits. Brackets negate a lone amount, but not
    // the two numbers of "(2 3)" or a bracket inside a sentence. "2024-13-01" has no month 13, so
    // it is read as three numbers.
    struct Case {
        Locale locale;
        const char* text;
        std::vector<double> values;
        bool asks;
    } cases[] = {
        // The text settles its decimal character.
        {english, "12,50\n3,25", {12.5, 3.25}, false},
        {english, "1.234,56", {1234.56}, false},
        {english, "1.234.567", {1234567}, false},
        {english, "1,234.56", {1234.56}, false},
        {german, "12.50", {12.5}, false},
        {german, "1,234,567", {1234567}, false},
        {french, "12.5", {12.5}, false},
        // One way or the other: the locale's own grouped integer does not
        // ask, any other reading does (answered with the point here).
        {english, "1,234", {1234}, false},
        {german, "1.234", {1234}, false},
        {swiss, "1'234", {1234}, false},
        {english, "1.234", {1.234}, true},
        {german, "1,234", {1234}, true},
        {french, "1,234", {1234}, true},
        {french, "1.234", {1.234}, true},
        {swiss, "1,234", {1234}, true},
        {english, "0.125", {0.125}, false},
        {german, "0,125", {0.125}, false},
        {english, "12,50\n1,234.56", {12, 50, 1234.56}, true},
        // Grouping, where it is regular.
        {english, "1 234,56", {1234.56}, false},
        {english, "1\u00A0234,56", {1234.56}, false},
        {german, "1\u202F234\u202F567,8", {1234567.8}, false},
        {french, "1\u202F234", {1234}, false},
        {french, "1 234", {1, 234}, false},
        {english, "1'234.50 1\u2019234.50", {1234.5, 1234.5}, false},
        {english, "1,2,3", {1, 2, 3}, false},
        {english, "1234,567", {1234.567}, false},
        // Signs and currencies.
        {english, "\u2212123.45", {-123.45}, false},
        {german, "\u22121.234,56 \u20AC", {-1234.56}, false},
        {english, "$1,234.50 \u00A312.50 \u00A5300", {1234.5, 12.5, 300}, false},
        {english, "-$5.00 $-6.00", {-5, -6}, false},
        {english, "(250.00)", {-250}, false},
        {english, "($1,250.00)", {-1250}, false},
        {german, "(250,00 \u20AC)", {-250}, false},
        {english, "(2 3)", {2, 3}, false},
        {english, "(250.00)\t(3.00);(4) +", {-250, -3, -4}, false},
        {english, "Item (2) costs 5", {2, 5}, false},
        // Dates are left out.
        {german, "01.02.2024;1.234,56", {1234.56}, false},
        {english, "2024-01-31 10:30 15.5", {15.5}, false},
        {english, "12/31/2024 7.5", {7.5}, false},
        {english, "2024-13-01", {2024, -13, -1}, false},
        {german, "1.2.2024 5", {5}, false},
    };
    for (const Case& c : cases) {
        SetLocale(c.locale.decimal, c.locale.thousands);
        question.questions.clear();
        // Forgets the previous case's answer, which would otherwise settle the later unclear texts
        // without a question.
        DecimalDecision::Remember(0);
        std::vector<double> values;
        // Only the values matter here, so the operators are all turned into #.
        for (const Entry& e : Parse(c.text, EntrySource::PasteNumbers)) values.push_back(e.value);
        EXPECT_EQ(values, c.values) << c.locale.name << ": " << c.text;
        EXPECT_EQ(question.questions.size(), c.asks ? 1u : 0u) << c.locale.name << ": " << c.text;
    }
}

// The question shows the first lines read both ways, as the tape would show
// them; its answer is kept for the rest of the run, and Cancel enters nothing.
TEST_F(TextImportTest, AnUnclearTextAsksOnceInARun) {
    SetLocale(',', ' ');
    question.answer = ',';
    EXPECT_EQ(Parse("Sum 1.234 +\n\n5.678 x 2\n3\n4\n5"),
              (std::vector<Entry>{{1234, "+\n"}, Blank, {5678, "x "}, {2, ""}, {3, ""}, {4, ""}, {5, ""}}));
    ASSERT_EQ(question.questions.size(), 1u);
    // Both previews are written in the user's own form, here a decimal comma and a space for
    // thousands. Read with the point, 1.234 is shown as "1,234"; read with the comma it is 1234,
    // shown as "1 234". Words, operators and the empty line are left out, numbers from one line
    // stay together, and the fifth line with a number is not shown.
    EXPECT_EQ(question.questions[0].withPoint, "1,234\n5,678   2\n3\n4\n");
    EXPECT_EQ(question.questions[0].withComma, "1 234\n5 678   2\n3\n4\n");
    EXPECT_EQ(question.questions[0].preferred, ',');

    // The fake would now answer with the point, so reading 9.876 as 9876 proves that the earlier
    // comma was used and nobody was asked.
    question.answer = '.';
    EXPECT_EQ(Parse("9.876"), (std::vector<Entry>{{9876, ""}}));
    EXPECT_EQ(question.questions.size(), 1u);

    DecimalDecision::Remember(0);
    // 0 stands for Cancel. ParseText still returns true, since cancelling is not an error, and no
    // answer is remembered, so the next unclear text would ask again.
    question.answer = 0;
    recorder.entries.clear();
    EXPECT_TRUE(recorder.ParseText("1.234", EntrySource::Paste));
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(DecimalDecision::Remembered(), 0);
}

// Pasted text comes as UTF-16 (CF_UNICODETEXT) or in the code page
// (CF_TEXT); a file in any of its encodings reads as the same numbers.
TEST_F(TextImportTest, EveryEncodingReadsTheSameNumbers) {
    SetLocale('.', ',');
    // Uses the real minus sign and two kinds of no-break space. The two digits after the first
    // comma settle it as the decimal, although the locale uses the point.
    const std::u16string wide = u"\u22121\u202F234,56 +\n2\u00A0000,5 +";
    const std::string wideBytes(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
    const std::vector<Entry> expected{{-1234.56, "+\n"}, {2000.5, "+"}};
    EXPECT_TRUE(recorder.EnterData(wideBytes.data(), wideBytes.size(), Syntax::KindUnicodeText, EntrySource::Paste));
    EXPECT_EQ(recorder.entries, expected);

    recorder.entries.clear();
    // Latin-1 has no U+2212, so this form starts with a plain hyphen; 0xA0 is its no-break space.
    const char ansi[] = "-1\xA0" "234,56 +\n2\xA0" "000,5 +";
    EXPECT_TRUE(recorder.EnterData(ansi, sizeof ansi, Syntax::KindText, EntrySource::Paste));
    EXPECT_EQ(recorder.entries, expected);

    const std::string utf8 = "\u22121\u202F234,56 +\n2\u00A0000,5 +";
    // Each string begins with its byte order mark. The loop splits the units with shifts, so the
    // two byte orders come out the same on any machine.
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    for (char16_t c : wide) {
        le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        be += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
    }
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"utf8.txt", utf8},
        {"utf8bom.txt", "\xEF\xBB\xBF" + utf8},
        {"utf16le.txt", le},
        {"utf16be.txt", be},
        {"ansi.txt", std::string(ansi)},
    };
    for (const auto& f : files) {
        AddingMachineSyntax engine(tape, memory, entry, trig);
        EXPECT_TRUE(engine.ImportFile(WriteFile(f.name, f.bytes).c_str())) << f.name;
        // The tape is not cleared between files, so finding just these two lines each time shows
        // that an import replaces what was there.
        EXPECT_EQ(TapeText(), (std::vector<std::string>{"-1,234.56  +", "2,000.5  +"})) << f.name;
    }
    EXPECT_TRUE(question.questions.empty());
    EXPECT_TRUE(notice.boxes.empty());
}
