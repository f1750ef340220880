/*
 * Checks what a tape writes to disk and what it makes of good, old, foreign and damaged files, by
 * comparing whole files and by looking at the tape, its flags and the boxes shown. Input files are
 * put together byte by byte, written to a temporary directory and loaded with ReadTape; saves go
 * through SetPath and WriteTape and are read back raw. Recording fakes stand in for dialogs,
 * boxes, settings and cursor, so an answer must be queued before the call that needs it. The
 * global Units and SyntaxId are shared with the tape code, and the fixture sets them before each
 * test. The last tests cover the trailer that may follow the records.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "base/SyntaxGlobals.h"
#include "framework/AppContext.h"
#include "numbers/NumberGlobals.h"
#include "tape/Tape.h"
#include "tape/TapeFileFormat.h"
#include "tape/TapeTrailer.h"
#include "tests/unit/fakes/FixedResourceStrings.h"
#include "tests/unit/fakes/RecordingFileDialogs.h"
#include "tests/unit/fakes/RecordingNotice.h"
#include "tests/unit/fakes/RecordingSettings.h"
#include "tests/unit/fakes/RecordingTapeHost.h"
#include "tests/unit/fakes/RecordingWaitCursor.h"
#include "tests/unit/fakes/TestTape.h"

namespace {
using Bytes = std::vector<unsigned char>;
namespace fs = std::filesystem;

// Takes unsigned so that computed values need no cast in the lists. Each value is cut to its low
// byte.
void Append(Bytes& out, std::initializer_list<unsigned> bytes) {
    for (unsigned b : bytes) out.push_back(static_cast<unsigned char>(b));
}

// "Pellix", NUL, the version's four bytes, the count.
Bytes Header(std::initializer_list<unsigned> version, unsigned count) {
    // Makes 7 + 4 + 2 = 13 bytes, the size that later offsets build on. The count is stored low
    // byte first: 301, which is 0x012D, becomes 2D 01, and 65535 is the largest count that fits.
    Bytes out = {'P', 'e', 'l', 'l', 'i', 'x', 0};
    Append(out, version);
    Append(out, {count & 0xFF, count >> 8});
    return out;
}

// The float 3.1, 0x40466666, with its lowest byte first.
const std::initializer_list<unsigned> Version31 = {0x66, 0x66, 0x46, 0x40};

// Two lines as the writer stores them: 12 ' +' plain, and 90 minutes ' T'.
Bytes TwoLineFile() {
    // A record takes 16 bytes: the unit family and the unit code (two bytes each), the value as a
    // double (eight), the op (two), then prefix and symbol. Numbers are stored low byte first, so
    // 12, the double 0x4028000000000000, ends in 28 40, and 90 ends in 80 56 40.
    Bytes out = Header(Version31, 2);
    Append(out, {0xF1, 0, 0xF1, 0, 0, 0, 0, 0, 0, 0, 0x28, 0x40, '+', 0, ' ', '+'});
    Append(out, {0xF2, 0, 0x76, 0x09, 0, 0, 0, 0, 0, 0x80, 0x56, 0x40, 'T', 0, ' ', 'T'});
    return out;
}

// Catches what a dialog was given as its filter while the text still exists.
class FilterDialogs : public RecordingFileDialogs {
public:
    bool ChooseOpen(FileDialogRequest& request) override {
        // Taken before the request is passed on, so the filter is kept even when the queued answer
        // cancels the dialog.
        filters.push_back(Pairs(request.filter));
        return RecordingFileDialogs::ChooseOpen(request);
    }
    bool ChooseSave(FileDialogRequest& request) override {
        filters.push_back(Pairs(request.filter));
        return RecordingFileDialogs::ChooseSave(request);
    }
    std::vector<std::string> filters;

private:
    // The filter up to and including its closing empty text.
    static std::string Pairs(const char* filter) {
        // The filter is a run of texts, each closed by a NUL, with an empty text at the end, so a
        // plain string copy would stop after the first. The length + 1 takes each NUL along, and
        // the loop ends at the empty text. A null filter gives a single NUL.
        std::string out;
        while (filter && *filter) {
            out.append(filter, std::strlen(filter) + 1);
            filter += std::strlen(filter) + 1;
        }
        return out + '\0';
    }
};

// Gives each test a fresh tape and a directory of its own, which the destructor removes with
// whatever the test left in it. The constructor body runs once all the members exist, so the fakes
// are in place before Create.
class TapeFileTest : public ::testing::Test {
protected:
    TapeFileTest() {
        AppContext::AppName = "Pellix";
        AppContext::FileExtension = "px";
        // These globals outlive a test, so they are set here rather than taken as the last test
        // left them. The destructor puts SyntaxId back because the trailer tests change it.
        Units = UnitsPlain;
        SyntaxId = SyntaxIds::Calculator;
        // A char array, not a pointer to a literal, because mkdtemp writes the final name over the
        // X's.
        char pattern[] = "/tmp/tapefile-XXXXXX";
        directory = mkdtemp(pattern);
        // Style 1 drops a modified tape without asking or saving, so tests can load over unsaved
        // lines without a box. Tests about the question set another style.
        tape.exitStyle = 1;
        tape.Create(0);
    }
    ~TapeFileTest() override {
        fs::remove_all(directory);
        SyntaxId = SyntaxIds::Calculator;
    }

    std::string PathOf(const char* name) const { return directory + "/" + name; }

    void WriteFile(const std::string& path, const Bytes& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before the tape opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static Bytes ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Copies raw bytes without skipping white space. A file that cannot be opened gives an
        // empty result, not an error.
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // SetFormat changes how the number is shown, not its value: 90 stays 90 and becomes 90
    // minutes. Tests that need an unmodified tape reset the flag after this call.
    void AddLine(double value, std::uint16_t op, UnitsCode code = UnitsPlain) {
        auto line = std::make_unique<TapeLine>(value, op, 0, ' ');
        line->value.SetFormat(code);
        tape.Append(std::move(line));
    }
    void SaveAs(const std::string& path) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(tape.file.SetPath(path.c_str()), 1);
        tape.WriteTape(0);
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : notice.boxes) texts.push_back(box.text);
        return texts;
    }
    // Files in the test directory other than `except`: leftovers of a save.
    std::vector<std::string> OtherFiles(const std::string& except) const {
        // Compares bare file names, so except is given without the directory.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory))
            if (entry.path().filename() != except) names.push_back(entry.path().filename().string());
        return names;
    }

    RecordingNotice notice;
    RecordingSettings settings;
    FilterDialogs dialogs;
    FixedResourceStrings strings;
    RecordingWaitCursor cursor;
    // The tape is built on the host, so the host must be declared before it. Members are destroyed
    // in reverse order, and the host then outlives the tape.
    RecordingTapeHost host;
    TestTape tape{host};
    std::string directory;
};
}  // namespace

TEST_F(TapeFileTest, SavedTapeIsByteExactAndClearsTheFlags) {
    AddLine(12, '+');
    AddLine(90, 'T', UnitsMinutes);
    // Both flags are raised first so that the checks below can see the save clear them.
    tape.file.foreign = 1;
    tape.file.modified = 1;
    ASSERT_EQ(tape.file.SetPath(PathOf("two.px").c_str()), 1);
    notice.answer = NoticeAnswer::Yes;  // overwrite the "foreign" file
    tape.WriteTape(0);

    EXPECT_EQ(ReadFile(PathOf("two.px")), TwoLineFile());
    EXPECT_EQ(tape.file.modified, 0);
    EXPECT_EQ(tape.file.foreign, 0);
    EXPECT_EQ(settings.values["Last Dir"], tape.file.directory.CStr());
    // One capture, for the main window, and a depth back at 0 show that the wait cursor was
    // released after the save.
    EXPECT_EQ(cursor.captures, std::vector<WindowRef>{host.mainWindow});
    EXPECT_EQ(cursor.depth, 0);
    EXPECT_TRUE(OtherFiles("two.px").empty());
}

TEST_F(TapeFileTest, EmptyTapeIsThirteenBytesAndLoadsBackEmpty) {
    SaveAs(PathOf("empty.px"));
    EXPECT_EQ(ReadFile(PathOf("empty.px")), Header(Version31, 0));
    // Puts a line on the tape so that the load has something to replace. A file with no lines
    // still counts as loaded and must empty the tape.
    AddLine(1, '+');
    EXPECT_EQ(tape.ReadTape(PathOf("empty.px").c_str()), Tape::ReadLoaded);
    EXPECT_EQ(tape.Count(), 0);
}

TEST_F(TapeFileTest, LoadedTapeHoldsTheFileLinesAndFillsTheView) {
    WriteFile(PathOf("two.px"), TwoLineFile());
    // With room for one of the two lines, the view has to scroll to index 2 - 1 = 1 to show the
    // last one, which is the "top 1" checked below.
    tape.visibleLines = 1;
    EXPECT_EQ(tape.ReadTape(PathOf("two.px").c_str()), Tape::ReadLoaded);

    ASSERT_EQ(tape.Count(), 2);
    const TapeLine& first = *tape.Lines().front();
    const TapeLine& second = *tape.Lines().back();
    EXPECT_EQ(first.value.Value(), 12);
    EXPECT_EQ(first.value.Code(), UnitsPlain);
    EXPECT_EQ(first.op, '+');
    EXPECT_EQ(second.value.Value(), 90);
    EXPECT_EQ(second.value.Family(), UnitsTimeFamily);
    EXPECT_EQ(second.value.Code(), UnitsMinutes);
    EXPECT_EQ(std::string({second.prefix, second.symbol}), " T");
    // The list holds the ids of the tape's own line objects, in the order of the file.
    EXPECT_EQ(tape.box.items, (std::vector<LineId>{Tape::IdOf(&first), Tape::IdOf(&second)}));
    EXPECT_TRUE(tape.box.Logged("top 1"));
    EXPECT_EQ(tape.file.modified, 0);
    EXPECT_EQ(tape.file.foreign, 0);
    EXPECT_TRUE(notice.boxes.empty());
    EXPECT_EQ(cursor.depth, 0);
    EXPECT_EQ(cursor.captures.size(), 1u);

    // Saved again, it is the same file.
    SaveAs(PathOf("again.px"));
    EXPECT_EQ(ReadFile(PathOf("again.px")), TwoLineFile());
}

// The version float picks the record layout: 2.01 (as a float, just below
// the double 2.01) and older hold the value, op and characters only.
TEST_F(TapeFileTest, VersionPicksTheRecordLayout) {
    // typed tells whether a record starts with the four bytes of unit family and code. With them
    // it takes 16 bytes, without them 12, and a line read from the short form is plain.
    struct Case {
        std::initializer_list<unsigned> version;
        bool typed;
    } cases[] = {
        {{0x00, 0x00, 0x00, 0x40}, false},  // 2.0
        {{0xAE, 0x47, 0x00, 0x40}, false},  // 2.01f
        {{0x14, 0xAE, 0x01, 0x40}, true},   // 2.02f
        {{0x00, 0x00, 0xC0, 0x7F}, false},  // NaN compares as not above 2.01
    };
    for (const Case& c : cases) {
        Bytes file = Header(c.version, 1);
        if (c.typed) Append(file, {0xF2, 0, 0x77, 0x09});  // hours
        Append(file, {0, 0, 0, 0, 0, 0, 0x1E, 0x40, '-', 0, ' ', '-'});  // 7.5
        WriteFile(PathOf("old.px"), file);
        ASSERT_EQ(tape.ReadTape(PathOf("old.px").c_str()), Tape::ReadLoaded);
        ASSERT_EQ(tape.Count(), 1);
        const TapeLine& line = *tape.Lines().front();
        EXPECT_EQ(line.value.Value(), 7.5);
        EXPECT_EQ(line.value.Code(), c.typed ? UnitsHours : UnitsPlain);
        EXPECT_EQ(line.value.Family(), c.typed ? UnitsTimeFamily : UnitsPlain);
        EXPECT_EQ(line.op, '-');
    }
}

TEST_F(TapeFileTest, CountAboveCapacityIsRefusedAndTheTapeStaysEmpty) {
    // The first count is one more than a tape's 300 lines, the second is the largest that two
    // bytes hold.
    for (unsigned count : {301u, 65535u}) {
        AddLine(1, '+');
        tape.file.modified = 0;
        Bytes file = Header(Version31, count);
        // Adds zero bytes for 302 records, so at a count of 301 no data is missing and the refusal
        // can come from nothing but the count.
        file.resize(file.size() + 16 * 302, 0);
        WriteFile(PathOf("many.px"), file);
        // Removed on each pass, so that finding the setting again below proves this load stored
        // it, even though the file was refused.
        settings.values.erase("Last Dir");

        EXPECT_EQ(tape.ReadTape(PathOf("many.px").c_str()), Tape::ReadNothing);
        // The line added above is gone: the old tape is given up before the count turns out to be
        // too large.
        EXPECT_EQ(tape.Count(), 0);
        ASSERT_EQ(notice.boxes.size(), 1u);
        EXPECT_EQ(notice.boxes[0].text, "Error reading number of entries!");
        EXPECT_FALSE(notice.boxes[0].hasCaption);
        EXPECT_EQ(notice.boxes[0].style, NoticeStyle::IconWarning);
        EXPECT_EQ(notice.boxes[0].owner, host.mainWindow);
        EXPECT_EQ(settings.values.count("Last Dir"), 1u);
        notice.boxes.clear();
    }
}

// Whatever does not start with the exact kind mark and its NUL is text.
TEST_F(TapeFileTest, FileWithoutTheKindMarkIsForeign) {
    // The first two texts need an explicit length because they contain NULs. They differ from the
    // mark just in letter case, "Pellix 12 + 3" has a space where the NUL belongs, and "Pellix"
    // ends before it.
    const std::string contents[] = {
        std::string("PELLIX\0\x66\x66\x46\x40\0\0", 13), std::string("pellix\0", 7), "Pellix 12 + 3", "Pellix", "Pe", "",
    };
    for (const std::string& text : contents) {
        AddLine(1, '+');
        tape.file.modified = 0;
        WriteFile(PathOf("notes.txt"), Bytes(text.begin(), text.end()));
        EXPECT_EQ(tape.ReadTape(PathOf("notes.txt").c_str()), Tape::ReadForeign) << text;
        EXPECT_EQ(tape.Count(), 0);
        // No line is loaded, yet the name is attached and the flag raised. Together they make a
        // later plain save ask before it overwrites the text.
        EXPECT_EQ(tape.file.foreign, 1);
        EXPECT_EQ(tape.file.path.CStr(), PathOf("notes.txt"));
    }
    EXPECT_TRUE(notice.boxes.empty());
}

// Every cut of a good file either lacks the kind mark (foreign) or is
// reported as damaged, and never leaves a line made of missing bytes.
TEST_F(TapeFileTest, TruncatedFileLoadsNothingAndSaysSo) {
    const Bytes whole = TwoLineFile();
    // Tries sizes 0 to 44 of a 45-byte file. Below 7 the mark or its NUL is cut; from 7 to 12 the
    // version or count is incomplete; from 13 on a record is. At 44 the first line is whole, but
    // it must not be kept either.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // Refills the tape on each pass, as an empty one could not show that the failed load
        // cleared it.
        AddLine(1, '+');
        tape.file.modified = 0;
        notice.boxes.clear();
        WriteFile(PathOf("cut.px"), Bytes(whole.begin(), whole.begin() + size));
        const int result = tape.ReadTape(PathOf("cut.px").c_str());
        EXPECT_EQ(tape.Count(), 0) << size;
        EXPECT_EQ(tape.file.modified, 0);
        if (size < 7) {
            EXPECT_EQ(result, Tape::ReadForeign) << size;
            continue;
        }
        EXPECT_EQ(result, Tape::ReadNothing) << size;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error reading tape entries!  The file is incomplete or damaged."})
            << size;
    }
}

// The writer never stores a value no double arithmetic result can be: a file
// holding an infinity or NaN is damaged, and none of its lines is loaded.
TEST_F(TapeFileTest, AValueThatIsNoNumberIsDamage) {
    // Plus infinity, minus infinity and a NaN, given as bit patterns.
    for (std::uint64_t bits : {0x7FF0000000000000ull, 0xFFF0000000000000ull, 0x7FF8000000000000ull}) {
        Bytes file = TwoLineFile();
        // Overwrites the second record's value, after the 13 header bytes, the first 16-byte
        // record and 4 unit bytes: offsets 33 to 40, low byte first. The first line is sound, so a
        // count of 0 shows that a load takes all lines or none.
        for (int i = 0; i < 8; ++i) file[13 + 16 + 4 + i] = static_cast<unsigned char>(bits >> (8 * i));
        WriteFile(PathOf("odd.px"), file);
        notice.boxes.clear();
        EXPECT_EQ(tape.ReadTape(PathOf("odd.px").c_str()), Tape::ReadNothing) << std::hex << bits;
        EXPECT_EQ(tape.Count(), 0);
        EXPECT_EQ(BoxTexts(),
                  std::vector<std::string>{"Error reading tape entries!  The file is incomplete or damaged."});
    }
}

TEST_F(TapeFileTest, CountBeyondTheRecordsPresentIsDamage) {
    Bytes file = TwoLineFile();
    // Changes the low byte of the count from 2 to 200. That is within the 300 lines a tape takes,
    // so the count passes and the load fails on the records that are not there.
    file[11] = 200;
    WriteFile(PathOf("short.px"), file);
    EXPECT_EQ(tape.ReadTape(PathOf("short.px").c_str()), Tape::ReadNothing);
    EXPECT_EQ(tape.Count(), 0);
    ASSERT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(notice.boxes[0].style, NoticeStyle::IconWarning);
    EXPECT_FALSE(notice.boxes[0].hasCaption);
}

TEST_F(TapeFileTest, NothingChangesWhenNoFileIsOpened) {
    AddLine(1, '+');
    tape.file.modified = 0;
    // Three ways to end without an open file: a cancelled dialog, a path that does not exist and a
    // name the dialogs refuse. Unlike a damaged file, none of them costs the tape its line, stores
    // the directory or captures the cursor.
    dialogs.CancelNext();
    EXPECT_EQ(tape.ReadTape(nullptr), Tape::ReadNothing);
    EXPECT_EQ(tape.ReadTape(PathOf("missing.px").c_str()), Tape::ReadNothing);
    dialogs.refuseTitles = true;
    EXPECT_EQ(tape.ReadTape("bad*name"), Tape::ReadNothing);
    EXPECT_EQ(tape.Count(), 1);
    EXPECT_TRUE(settings.values.count("Last Dir") == 0);
    EXPECT_EQ(cursor.captures.size(), 0u);
}

TEST_F(TapeFileTest, DialogsGetTheFiltersWithNulSeparators) {
    WriteFile(PathOf("two.px"), TwoLineFile());
    // The number is where the file name starts in the path, just after the slash. The directory
    // stored at the end is the path up to that point.
    dialogs.ChooseNext(PathOf("two.px"), static_cast<unsigned>(directory.size() + 1));
    EXPECT_EQ(tape.ReadTape(nullptr), Tape::ReadLoaded);
    dialogs.ChooseNext(PathOf("copy.px"), static_cast<unsigned>(directory.size() + 1));
    // The argument 1 asks for a name even though the tape already has one from the load, so the
    // copy goes to a second file.
    tape.WriteTape(1);
    ASSERT_EQ(dialogs.filters.size(), 2u);
    // The length is given because the text contains NULs. It counts the empty closing text but not
    // the literal's own final NUL.
    EXPECT_EQ(dialogs.filters[0],
              std::string("Pellix Tapes (*.px)\0*.px\0Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0\0", 71));
    EXPECT_EQ(dialogs.filters[1], std::string("Pellix Tape (.px)\0*.px\0\0", 24));
    EXPECT_FALSE(dialogs.shown[1].open);
    EXPECT_EQ(ReadFile(PathOf("copy.px")), TwoLineFile());
    EXPECT_EQ(settings.values["Last Dir"], directory + "/");
}

// A plain Save of a tape read from a text file asks before overwriting it.
TEST_F(TapeFileTest, SavingOverAForeignFileAsksFirst) {
    const Bytes text = {'1', '2', '\n'};
    // Yes writes over the text in place, No goes on to the save dialog, and Cancel does neither.
    struct Case {
        int answer;
        bool dialog;
        bool overwritten;
    } cases[] = {
        {NoticeAnswer::Yes, false, true},
        {NoticeAnswer::No, true, false},
        {NoticeAnswer::Cancel, false, false},
    };
    for (const Case& c : cases) {
        // Written anew on each pass, because the Yes pass replaces the text with a tape.
        WriteFile(PathOf("notes.txt"), text);
        ASSERT_EQ(tape.ReadTape(PathOf("notes.txt").c_str()), Tape::ReadForeign);
        AddLine(12, '+');
        notice.boxes.clear();
        dialogs.shown.clear();
        notice.answer = c.answer;
        // Serves the No pass, the one that opens the dialog. With the dialog cancelled nothing is
        // written, so the text file stays as it was and the tape stays foreign.
        dialogs.CancelNext();
        tape.WriteTape(0);

        ASSERT_EQ(notice.boxes.size(), 1u);
        EXPECT_EQ(notice.boxes[0].text, "Do you wish to overwrite foreign format file?");
        EXPECT_EQ(notice.boxes[0].caption, "Caution");
        EXPECT_EQ(notice.boxes[0].style, NoticeStyle::YesNoCancel | NoticeStyle::IconQuestion);
        EXPECT_EQ(dialogs.shown.size(), c.dialog ? 1u : 0u);
        EXPECT_EQ(ReadFile(PathOf("notes.txt")) != text, c.overwritten);
        EXPECT_EQ(tape.file.foreign, c.overwritten ? 0 : 1);
    }
}

// The question is about the text file the tape came from: once the tape has
// another name or none (after New, or a Save As), a plain save writes over
// what that name holds without asking.
TEST_F(TapeFileTest, OnlyTheTextFileTheTapeCameFromIsForeign) {
    const std::string tapeFile = PathOf("later/mine.px");
    for (const char* leaving : {"New", "Save As"}) {
        // Each pass starts with an empty directory, so a tape saved by the previous pass cannot
        // satisfy the size check.
        fs::remove_all(PathOf("later"));
        fs::create_directory(PathOf("later"));
        WriteFile(PathOf("notes.txt"), {'1', '2', '\n'});
        ASSERT_EQ(tape.ReadTape(PathOf("notes.txt").c_str()), Tape::ReadForeign) << leaving;
        if (std::string(leaving) == "New") {
            EXPECT_TRUE(tape.NewTape());
        } else {
            dialogs.ChooseNext(tapeFile, 0);
            tape.WriteTape(1);
        }
        AddLine(12, '+');
        notice.boxes.clear();
        // Needed after New, where the tape has no name and even a plain save must ask for one.
        // After Save As the tape already has the name.
        dialogs.ChooseNext(tapeFile, 0);

        tape.WriteTape(0);

        EXPECT_EQ(BoxTexts(), std::vector<std::string>{}) << leaving;
        // The 13-byte header and 16 bytes a line, so 29 for one line. The exact size also shows
        // that a new file was written after the line was added.
        EXPECT_EQ(ReadFile(tapeFile).size(), 7u + 4 + 2 + 16 * tape.Count()) << leaving;
        EXPECT_EQ(ReadFile(PathOf("notes.txt")), (Bytes{'1', '2', '\n'})) << leaving;
    }
}

// A name the tape could not be saved or opened under does not stay attached:
// the tape keeps the name it had, and the text file it came from is still
// foreign, so the next plain save asks before writing over it.
TEST_F(TapeFileTest, AFailedSaveAsOrOpenGivesBackTheOldName) {
    WriteFile(PathOf("notes.txt"), {'1', '2', '\n'});
    ASSERT_EQ(tape.ReadTape(PathOf("notes.txt").c_str()), Tape::ReadForeign);
    AddLine(12, '+');
    // Save As takes the new name before the write is tried, so the failure has to bring back both
    // the old name and the foreign flag.
    dialogs.ChooseNext(PathOf("gone/mine.px"), 0);
    tape.WriteTape(1);  // its directory is not there: the save fails
    EXPECT_EQ(std::string(tape.file.path.CStr()), PathOf("notes.txt"));
    EXPECT_EQ(tape.file.foreign, 1);

    tape.file.modified = 0;
    // A failed open is held to the same rule: the tape must not end up named after a file it did
    // not load.
    EXPECT_EQ(tape.ReadTape(PathOf("gone/other.px").c_str()), Tape::ReadNothing);
    EXPECT_EQ(std::string(tape.file.path.CStr()), PathOf("notes.txt"));

    notice.boxes.clear();
    // Cancel leaves the text alone, so the box itself is the proof that the tape still counts as
    // foreign.
    notice.answer = NoticeAnswer::Cancel;
    tape.WriteTape(0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Do you wish to overwrite foreign format file?"});
    EXPECT_EQ(ReadFile(PathOf("notes.txt")), (Bytes{'1', '2', '\n'}));
}

// A write that fails part-way leaves the old file as it was, reports the
// failure and keeps the tape marked as unsaved.
TEST_F(TapeFileTest, FailedSaveKeepsTheOldFileAndTheModifiedFlag) {
    const Bytes old = {'o', 'l', 'd'};
    WriteFile(PathOf("keep.px"), old);
    AddLine(12, '+');
    AddLine(90, 'T', UnitsMinutes);
    ASSERT_EQ(tape.file.SetPath(PathOf("keep.px").c_str()), 1);

    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    // The tape needs 45 bytes, so a limit of 20 makes the write fail after it has begun, not when
    // the file is opened.
    tight.rlim_cur = 20;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write returns an error that the save can report. It must be ignored before the
    // limit is set and restored after the limit is lifted.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    tape.WriteTape(0);
    // The limit holds for the whole process, so it is lifted before any check that could write
    // output or leave the test early.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(ReadFile(PathOf("keep.px")), old);
    EXPECT_EQ(tape.file.modified, 1);
    // The partly written file must be gone too, not just kept apart from the old one.
    EXPECT_TRUE(OtherFiles("keep.px").empty());
    ASSERT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(notice.boxes[0].text, "Could not write file: '" + PathOf("keep.px") + "'.  The tape was not saved.");
    EXPECT_EQ(notice.boxes[0].style, NoticeStyle::IconWarning);
    EXPECT_EQ(cursor.depth, 0);

    // The next save that can write replaces the old file.
    tape.WriteTape(0);
    EXPECT_EQ(ReadFile(PathOf("keep.px")), TwoLineFile());
    EXPECT_EQ(tape.file.modified, 0);
}

TEST_F(TapeFileTest, SaveIntoAMissingDirectorySaysItCannotOpen) {
    AddLine(12, '+');
    const std::string path = PathOf("gone/new.px");
    tape.WriteTape(0);  // no name yet: the dialog, cancelled
    EXPECT_TRUE(notice.boxes.empty());
    // The open itself fails here, which gives a different message from a write that breaks off.
    // The tape stays modified and the directory is not remembered.
    SaveAs(path);
    ASSERT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(notice.boxes[0].text, "Could not open file: '" + path + "'");
    EXPECT_EQ(tape.file.modified, 1);
    EXPECT_EQ(settings.values.count("Last Dir"), 0u);
}

TEST_F(TapeFileTest, ConfirmDiscardFollowsTheExitStyle) {
    // Style 2 asks, style 0 saves without asking, and 1 or an unknown value such as 7 drops the
    // tape. An unmodified tape passes without a question. The rows that must not ask carry the
    // answer Cancel, so a question shown by mistake would alter the result as well.
    struct Case {
        int exitStyle;
        bool modified;
        int answer;
        bool asked;
        bool saved;
        bool result;
    } cases[] = {
        {2, false, NoticeAnswer::Cancel, false, false, true},
        {2, true, NoticeAnswer::Yes, true, true, true},
        {2, true, NoticeAnswer::No, true, false, true},
        {2, true, NoticeAnswer::Cancel, true, false, false},
        {0, true, NoticeAnswer::Cancel, false, true, true},
        {1, true, NoticeAnswer::Cancel, false, false, true},
        {7, true, NoticeAnswer::Cancel, false, false, true},
    };
    const std::string path = PathOf("confirm.px");
    for (const Case& c : cases) {
        // Removes the file of the previous case, so that its presence after the call means this
        // case saved it.
        std::remove(path.c_str());
        // With a name in place, a save goes straight to the file and opens no dialog.
        ASSERT_EQ(tape.file.SetPath(path.c_str()), 1);
        tape.exitStyle = c.exitStyle;
        tape.file.modified = c.modified;
        notice.boxes.clear();
        notice.answer = c.answer;

        EXPECT_EQ(tape.ConfirmDiscard(), c.result);
        ASSERT_EQ(notice.boxes.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(notice.boxes[0].text, "Do you want to save the current tape before proceeding?");
            EXPECT_EQ(notice.boxes[0].caption, "Confirmation");
            EXPECT_EQ(notice.boxes[0].style, NoticeStyle::YesNoCancel | NoticeStyle::IconQuestion);
            EXPECT_EQ(notice.boxes[0].owner, host.mainWindow);
        }
        EXPECT_EQ(fs::exists(path), c.saved);
    }
}

// Saving first without a name shows the save dialog; cancelling it still
// lets the caller go on.
TEST_F(TapeFileTest, SaveStyleGoesOnWhenTheDialogIsCancelled) {
    tape.exitStyle = 0;
    AddLine(12, '+');
    dialogs.CancelNext();
    // The dialog is cancelled, so the line is not saved, and New still empties the tape. This
    // differs from style 2, where Cancel in the question stops New.
    EXPECT_TRUE(tape.NewTape());
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(tape.Count(), 0);
}

TEST_F(TapeFileTest, NewTapeForgetsTheNameUnlessCancelled) {
    WriteFile(PathOf("two.px"), TwoLineFile());
    ASSERT_EQ(tape.ReadTape(PathOf("two.px").c_str()), Tape::ReadLoaded);
    tape.exitStyle = 2;
    AddLine(1, '+');  // after a separator: the file ends in a total
    notice.answer = NoticeAnswer::Cancel;
    EXPECT_FALSE(tape.NewTape());
    // Two lines from the file, the separator and the added line. After Cancel all four are still
    // there.
    EXPECT_EQ(tape.Count(), 4);

    notice.answer = NoticeAnswer::No;
    EXPECT_TRUE(tape.NewTape());
    EXPECT_EQ(tape.Count(), 0);
    // The directory and the title must go along with the path, or parts of the old name would stay
    // with the new tape.
    EXPECT_TRUE(tape.file.path.Empty());
    EXPECT_TRUE(tape.file.directory.Empty());
    EXPECT_TRUE(tape.file.title.Empty());
    EXPECT_EQ(tape.file.modified, 0);
    EXPECT_TRUE(tape.box.items.empty());
}

namespace {
// Three lines of a receipt: 30 carried into a multiplication, its total.
void AddReceipt(Tape& tape) {
    // The first element names std::tuple, which settles the type of the list, and the other two
    // convert to it. The values fit together: 30 x 1.08 = 32.4.
    for (auto [value, op, carried] : {std::tuple{30.0, 'x', true}, {1.08, '=', false}, {32.4, 'T', false}}) {
        auto line = std::make_unique<TapeLine>(value, static_cast<std::uint16_t>(op), 0, ' ');
        line->carried = carried;
        tape.Append(std::move(line));
    }
}

// Builds the header and records without a trailer, the part that a saved file must begin with
// whatever follows.
Bytes RecordsOf(const Tape& tape) {
    std::string records;
    TapeFileFormat::AppendFile(records, tape.Lines());
    return Bytes(records.begin(), records.end());
}

// A chunk is a tag of four characters, the payload's length as four bytes with the lowest first,
// and the payload. A two-byte payload makes a chunk of 4 + 4 + 2 = 10 bytes. A tag shorter than
// four characters would be read past its end.
std::string Chunk(const char* tag, const std::string& payload) {
    std::string out(tag, 4);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((payload.size() >> shift) & 0xFF));
    return out + payload;
}
}  // namespace

// The syntax and the carried marks come back from the trailer; the records
// before it are those a reader of records alone reads, and a tape with
// nothing to add has no trailer at all.
TEST_F(TapeFileTest, TrailerKeepsTheSyntaxAndTheCarriedLines) {
    AddReceipt(tape);
    // The save takes the syntax from this global, so it has to be set first.
    SyntaxId = SyntaxIds::AddingMachine;
    SaveAs(PathOf("receipt.px"));
    const Bytes saved = ReadFile(PathOf("receipt.px"));
    const Bytes records = RecordsOf(tape);
    ASSERT_GT(saved.size(), records.size() + 4);
    EXPECT_TRUE(std::equal(records.begin(), records.end(), saved.begin()));
    EXPECT_EQ(std::string(saved.begin() + records.size(), saved.begin() + records.size() + 4), "PXTR");

    std::FILE* in = std::fopen(PathOf("receipt.px").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::vector<std::unique_ptr<TapeLine>> recordsOnly;
    // Reads with the record reader alone, which must stop after the third line and not take the
    // trailer for damage.
    EXPECT_EQ(TapeFileFormat::ReadFile(in, recordsOnly), TapeFileFormat::ReadResult::Loaded);
    std::fclose(in);
    ASSERT_EQ(recordsOnly.size(), 3u);
    EXPECT_EQ(recordsOnly[2]->value.Value(), 32.4);

    // Set to another syntax before the load, so that the adding machine reported below can have
    // come from the file alone.
    SyntaxId = SyntaxIds::Calculator;
    ASSERT_EQ(tape.ReadTape(PathOf("receipt.px").c_str()), Tape::ReadLoaded);
    EXPECT_EQ(tape.LoadedSyntax(), SyntaxIds::AddingMachine);
    std::vector<bool> carried;
    for (const auto& line : tape.Lines()) carried.push_back(line->carried);
    EXPECT_EQ(carried, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(notice.boxes.empty());

    // Saved in the calculator syntax without the mark: the records alone.
    tape.Lines().front()->carried = false;
    SaveAs(PathOf("plain.px"));
    // These records were taken while the first line was still marked as carried. They match
    // because the mark is kept in the trailer, not in a record.
    EXPECT_EQ(ReadFile(PathOf("plain.px")), records);
    ASSERT_EQ(tape.ReadTape(PathOf("plain.px").c_str()), Tape::ReadLoaded);
    EXPECT_EQ(tape.LoadedSyntax(), SyntaxIds::Calculator);
}

// Chunks of tags this program does not know are passed over, and bytes after
// the records that are no trailer (a recovery file opened as a tape) are left
// alone as they always were.
TEST_F(TapeFileTest, UnknownChunksAndOtherBytesAfterTheRecordsAreSkipped) {
    AddReceipt(tape);
    const Bytes records = RecordsOf(tape);
    // The syntax id as two bytes, the lower first, as a SYNX chunk holds it.
    const std::string rpn{static_cast<char>(SyntaxIds::Rpn & 0xFF), static_cast<char>(SyntaxIds::Rpn >> 8)};
    // In the first case the unknown chunk must be skipped by its stated length, or the syntax
    // after it would be missed. The second is a signature without chunks, which is whole. In the
    // third the bytes do not begin with the signature, so they are ignored without a box. Where no
    // syntax is given, the calculator is assumed.
    struct Case {
        const char* name;
        std::string after;
        std::uint16_t syntax;
    } cases[] = {
        {"a later chunk first", "PXTR" + Chunk("LATR", std::string(40, 'z')) + Chunk("SYNX", rpn), SyntaxIds::Rpn},
        {"an empty trailer", "PXTR", SyntaxIds::Calculator},
        {"bytes of another kind", std::string("\x01\x00\x00", 3) + "C:\\t.px", SyntaxIds::Calculator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = records;
        file.insert(file.end(), c.after.begin(), c.after.end());
        WriteFile(PathOf("t.px"), file);
        ASSERT_EQ(tape.ReadTape(PathOf("t.px").c_str()), Tape::ReadLoaded);
        EXPECT_EQ(tape.Count(), 3);
        EXPECT_EQ(tape.LoadedSyntax(), c.syntax);
        EXPECT_TRUE(notice.boxes.empty());
    }
}

// Whatever is wrong after the records, every line loads and one box says
// what was lost.
TEST_F(TapeFileTest, DamagedTrailerLosesNoLineAndSaysSo) {
    AddReceipt(tape);
    // With this syntax and a carried line in the receipt, the trailer holds both kinds of chunk,
    // so the cuts below run through each of them.
    SyntaxId = SyntaxIds::Rpn;
    SaveAs(PathOf("whole.px"));
    const Bytes whole = ReadFile(PathOf("whole.px"));
    const Bytes records = RecordsOf(tape);
    std::vector<Bytes> damaged;
    // Cut anywhere but between chunks (after the signature, after SYNX),
    // where what is left is a whole trailer.
    const std::size_t signatureEnd = records.size() + 4, syntaxEnd = signatureEnd + 10;
    // Starts one byte after the records, since a file cut exactly there has no trailer and is not
    // damaged.
    for (std::size_t size = records.size() + 1; size < whole.size(); ++size)
        if (size != signatureEnd && size != syntaxEnd) damaged.emplace_back(whole.begin(), whole.begin() + size);
    auto withTrailer = [&](const std::string& trailer) {
        Bytes file = records;
        file.insert(file.end(), trailer.begin(), trailer.end());
        return file;
    };
    std::string tooLong = Chunk("SYNX", "ab");
    // Byte 4 is the low byte of the length, which now claims 9 bytes where 2 follow.
    tooLong[4] = 9;
    damaged.push_back(withTrailer("PXTR" + tooLong));
    damaged.push_back(withTrailer("PXTR" + Chunk("SYNX", "\x09\x03")));  // no syntax of ours
    damaged.push_back(withTrailer("PXTR" + Chunk("CARR", std::string(2, '\x01'))));  // bits for 16 lines
    // The payload alone is as long as the bound, so with the signature, tag and length the trailer
    // exceeds it.
    damaged.push_back(withTrailer("PXTR" + Chunk("BIGG", std::string(TapeTrailer::Bound, 'b'))));

    for (const Bytes& file : damaged) {
        SCOPED_TRACE(file.size());
        notice.boxes.clear();
        WriteFile(PathOf("damaged.px"), file);
        // The result is still Loaded, because the records before the trailer are complete. The
        // damage shows in the message alone.
        ASSERT_EQ(tape.ReadTape(PathOf("damaged.px").c_str()), Tape::ReadLoaded);
        EXPECT_EQ(tape.Count(), 3);
        EXPECT_EQ(tape.Lines().back()->value.Value(), 32.4);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{TapeTrailer::DamagedMessage});
    }
}
