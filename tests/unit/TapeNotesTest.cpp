// Notes on tape lines: the rules a note keeps, its trip through a tape file
// (a reader of the records alone reads the same lines, a damaged block keeps
// every line), through recalculation, undo and the note editor, through the
// text, rich text and tape-lines renderings and back in by Paste, and Find.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "framework/AppContext.h"
#include "tape/TapeFileFormat.h"
#include "tape/TapeLinesFormat.h"
#include "tape/TapeNote.h"
#include "tape/TapeNotes.h"
#include "tape/TapeRendering.h"
#include "tape/TapeTrailer.h"
#include "tests/unit/fakes/EngineRig.h"
#include "tests/unit/fakes/FixedResourceStrings.h"
#include "tests/unit/fakes/RecordingFileDialogs.h"
#include "tests/unit/fakes/RecordingLineEditor.h"
#include "tests/unit/fakes/RecordingWaitCursor.h"

namespace {
namespace fs = std::filesystem;
using Bytes = std::string;

// Euro takes three bytes in UTF-8 and Clef four, so limits counted in bytes and in characters give
// different results in the cases below.
const std::string Euro = "\xE2\x82\xAC";
const std::string Clef = "\xF0\x9D\x84\x9E";  // U+1D11E, beyond the 16-bit plane
const std::string Replacement = "\xEF\xBF\xBD";

std::string Times(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

// One entry for each line, empty where there is no note, so an index here is also the line's index
// on the tape.
std::vector<std::string> NotesOf(const Tape& tape) {
    std::vector<std::string> notes;
    for (const auto& line : tape.Lines()) notes.push_back(line->note);
    return notes;
}

// The calculator syntax on a shown tape, with tape files written to a
// directory of its own.
struct NotesRig : EngineRig<CalculatorSyntax> {
    NotesRig() : EngineRig(SyntaxIds::Calculator) {
        AppContext::AppName = "Pellix";
        char pattern[] = "/tmp/tapenotes-XXXXXX";
        // mkdtemp writes the final name into the array it is given, so the pattern can't be a
        // string literal.
        directory = mkdtemp(pattern);
        tape.exitStyle = 1;
    }
    ~NotesRig() { fs::remove_all(directory); }

    std::string PathOf(const char* name) const { return directory + "/" + name; }
    void Save(const char* name) {
        // A failed ASSERT leaves only this method: nothing is written, but the calling test
        // carries on.
        ASSERT_EQ(tape.file.SetPath(PathOf(name).c_str()), 1);
        tape.WriteTape(0);
    }
    Bytes Read(const char* name) const {
        // Binary mode keeps the bytes as they are, which the byte-for-byte comparisons need. A
        // file that can't be opened reads as empty.
        std::ifstream in(PathOf(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Write(const char* name, const Bytes& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void SetNotes(const std::vector<std::string>& notes) {
        // Notes go straight into the lines without passing through BoundedNote. A list shorter
        // than the tape leaves the later lines' notes as they were, so clearing them takes one
        // empty string for each line; surplus notes are ignored.
        auto note = notes.begin();
        for (const auto& line : tape.Lines())
            if (note != notes.end()) line->note = *note++;
    }

    FixedResourceStrings strings;
    RecordingFileDialogs dialogs;
    RecordingWaitCursor cursor;
    std::string directory;
};

// Every kind of line: amounts, a total, a break (Esc), a blank line (Enter
// after an error would do; a line break in a paste does), then a sub-total.
void TypeEveryKindOfLine(NotesRig& rig) {
    rig.Keys("12+30=");
    rig.Keys(std::string(1, 27));
    const char blank[] = "\n";
    // sizeof counts the terminating zero too, so two bytes are passed.
    rig.engine->EnterData(blank, sizeof blank, 1, EntrySource::Paste);
    rig.Keys("5+");
}
}  // namespace

// The limit counts characters, not bytes: 79 x's and a Clef are kept whole at 83 bytes. Each
// control character becomes one space, so "\r\n" leaves two, and each byte that isn't part of
// valid UTF-8 becomes its own replacement character, so the encoded surrogate gives three.
TEST(TapeNote, ANoteIsOneLineOfAtMostEightyCharactersOfValidUtf8) {
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"Rent", "Rent"},
        {"M\xC3\xA4rz " + Euro + " " + Clef, "M\xC3\xA4rz " + Euro + " " + Clef},
        {"tab\there\r\nnext\x7F", "tab here  next "},
        {std::string(81, 'x'), std::string(80, 'x')},
        {Times(Euro, 81), Times(Euro, 80)},
        {std::string(79, 'x') + Clef + "y", std::string(79, 'x') + Clef},
        {"cut \xE2\x82", "cut " + Replacement + Replacement},
        {"stray \x80 lead \xC0\xAF surrogate \xED\xA0\x80", "stray " + Replacement + " lead " + Replacement +
                                                                 Replacement + " surrogate " + Replacement +
                                                                 Replacement + Replacement},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BoundedNote(c.typed), c.kept) << c.typed;
}

TEST(TapeNote, TheFileKeepsEveryNoteAndAReaderOfTheRecordsReadsTheSameLines) {
    NotesRig rig;
    TypeEveryKindOfLine(rig);
    rig.Save("plain.px");
    const Bytes plain = rig.Read("plain.px");
    // The six lines are 12 +, 30 =, the total, the break, the blank line and 5 +. The list of
    // notes below has to match this count.
    ASSERT_EQ(rig.tape.Count(), 6);

    // 80 Euros are at the limit in characters but take 240 bytes. The empty second entry checks
    // that a line without a note doesn't shift the notes after it.
    const std::vector<std::string> notes = {Times(Euro, 80), "", "total {1}", "M\xC3\xA4rz", Clef, "last"};
    rig.SetNotes(notes);
    rig.Save("notes.px");
    const Bytes noted = rig.Read("notes.px");
    ASSERT_GT(noted.size(), plain.size());
    // Notes are only appended: the file has to begin with exactly the bytes of the tape saved
    // without them.
    EXPECT_EQ(noted.compare(0, plain.size(), plain), 0) << "the records are those of the tape without notes";

    std::FILE* in = std::fopen(rig.PathOf("notes.px").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::vector<std::unique_ptr<TapeLine>> records;
    // ReadFile stops at the records, so it stands for a reader that knows nothing of notes: it
    // still reports Loaded and returns the same operators and values with empty notes.
    EXPECT_EQ(TapeFileFormat::ReadFile(in, records), TapeFileFormat::ReadResult::Loaded);
    std::fclose(in);
    const std::vector<std::string> shown = rig.Lines();
    ASSERT_EQ(records.size(), shown.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]->op, rig.Line(static_cast<int>(i)).op);
        EXPECT_EQ(records[i]->value.Value(), rig.Line(static_cast<int>(i)).value.Value());
        EXPECT_TRUE(records[i]->note.empty());
    }

    // ReadTape reads the same file with its notes and replaces the lines on the tape. An intact
    // block brings up no message box.
    ASSERT_EQ(rig.tape.ReadTape(rig.PathOf("notes.px").c_str()), Tape::ReadLoaded);
    EXPECT_EQ(rig.Lines(), shown);
    EXPECT_EQ(NotesOf(rig.tape), notes);
    EXPECT_TRUE(rig.notice.boxes.empty());

    // Without its notes the tape is written byte for byte as before.
    rig.SetNotes(std::vector<std::string>(6));
    rig.Save("again.px");
    EXPECT_EQ(rig.Read("again.px"), plain);
}

TEST(TapeNote, ADamagedNotesBlockKeepsEveryLineAndSaysSo) {
    NotesRig rig;
    rig.Keys("12+30+5+");
    rig.SetNotes({"a", "bb", "ccc"});
    rig.Save("whole.px");
    const Bytes whole = rig.Read("whole.px");
    rig.SetNotes({"", "", ""});
    rig.Save("plain.px");
    const Bytes records = rig.Read("plain.px");

    const auto entry = [](unsigned index, unsigned length, const std::string& bytes) {
        return std::string{static_cast<char>(index), 0, static_cast<char>(length), 0} + bytes;
    };
    // Builds a file by hand: the plain records, the trailer mark, the chunk's name, its size with
    // the low byte first, then the payload.
    const auto withNotes = [&](const std::string& payload) {
        const std::string size{static_cast<char>(payload.size()), static_cast<char>(payload.size() >> 8), 0, 0};
        return records + "PXTR" + "NOTE" + size + payload;
    };
    std::vector<Bytes> damaged;
    // Tries each cut between the end of the records and the end of the file. A cut right after the
    // records is the plain file, and one four bytes later leaves the trailer mark with no chunk
    // begun, so neither counts as damaged.
    for (std::size_t size = records.size() + 1; size < whole.size(); ++size)
        if (size != records.size() + 4) damaged.push_back(whole.substr(0, size));  // cut inside the chunk
    damaged.push_back(withNotes(entry(3, 1, "x")));                       // no such line
    damaged.push_back(withNotes(entry(1, 1, "x") + entry(0, 1, "y")));   // out of order
    damaged.push_back(withNotes(entry(1, 1, "x") + entry(1, 1, "y")));   // twice
    damaged.push_back(withNotes(entry(0, 0, "")));                        // empty
    damaged.push_back(withNotes(entry(0, 321, std::string(321, 'x'))));  // longer than a note
    damaged.push_back(withNotes(entry(0, 9, "short")));                  // cut short
    for (const Bytes& file : damaged) {
        SCOPED_TRACE(file.size());
        // The boxes are emptied for each file, so the check below proves exactly one message for
        // each.
        rig.notice.boxes.clear();
        rig.Write("damaged.px", file);
        ASSERT_EQ(rig.tape.ReadTape(rig.PathOf("damaged.px").c_str()), Tape::ReadLoaded);
        EXPECT_EQ(rig.Lines(), (std::vector<std::string>{"12| +", "30| +", "5| +"}));
        EXPECT_EQ(NotesOf(rig.tape), std::vector<std::string>(3));
        EXPECT_EQ(rig.Boxes(), std::vector<std::string>{TapeTrailer::DamagedMessage});
    }
}

TEST(TapeNote, RecalculationAndUndoSnapshotsKeepTheNotes) {
    NotesRig rig;
    rig.Keys("5+8=");
    rig.SetNotes({"five", "eight", "sum"});
    const Tape::Snapshot before = rig.tape.TakeSnapshot();
    // The new 7 turns the total into 7 + 8 = 15, and the notes stay with their lines through the
    // recalculation.
    rig.EditLine(0, 7);
    EXPECT_EQ(rig.Lines(), (std::vector<std::string>{"7| +", "8| =", "15| T"}));
    EXPECT_EQ(NotesOf(rig.tape), (std::vector<std::string>{"five", "eight", "sum"}));

    // A note alone is a change an undo step sees and puts back.
    rig.tape.Restore(before);
    EXPECT_TRUE(rig.tape.HoldsLines(before));
    // No number changes here, so HoldsLines can only tell the difference by comparing notes as
    // well.
    rig.Line(2).note = "total";
    EXPECT_FALSE(rig.tape.HoldsLines(before));
    // The second restore from the same snapshot, which neither the first restore nor the changes
    // since may have altered.
    rig.tape.Restore(before);
    EXPECT_EQ(NotesOf(rig.tape), (std::vector<std::string>{"five", "eight", "sum"}));
}

TEST(TapeNote, ATakenNoteIsBoundedMarksTheTapeChangedAndAsksForNoRecalculation) {
    NotesRig rig;
    rig.Keys("5+8=");
    // Typing comes before this, so the flag is cleared and the recalculations are counted now; the
    // checks at the end then measure the note edit alone.
    rig.tape.file.modified = 0;
    const int recalculations = rig.host.recalculations;
    rig.tape.box.Select({1});
    ASSERT_NE(rig.tape.BeginLineEdit(), nullptr);
    // Swaps the editor just opened for one that returns 90 n's and a tab. The bound keeps the
    // first 80 characters, so the tab goes with the last ten n's.
    rig.tape.SetLineEditor(std::unique_ptr<LineEditor>(RecordingLineEditor::Note(std::string(90, 'n') + "\t", true)));
    rig.tape.EndLineEdit(true, true);
    EXPECT_EQ(rig.Line(1).note, std::string(80, 'n'));
    EXPECT_EQ(rig.tape.LastEditKind(), LineEditor::NoteKind);
    EXPECT_EQ(rig.tape.file.modified, 1);
    EXPECT_EQ(rig.host.recalculations, recalculations);

}

TEST(TapeNote, CopyPutsEachNoteInAColumnOfItsOwnInTextAndRichText) {
    TapeLine amount(12, '+', 0, ' ');
    // Braces and the backslash are RTF syntax and have to come out escaped there, while the plain
    // text keeps the note unchanged.
    amount.note = "Rent {May} \\ " + Euro + Clef;
    TapeLine blank(0, TapeOpBlank, 0, ' ');
    blank.note = "blank";
    TapeLine total(12, 'T', 0, ' ');
    const std::vector<TapeLine*> lines = {&amount, &blank, &total};

    const TapeRendering copy = RenderTapeLines(lines, RenderCopy);
    // The blank line has neither number nor operator, but both its tabs stay so that its note
    // still falls in the third column. A line without a note gets no tab after its operator.
    EXPECT_EQ(copy.text, "12\t +\t" + amount.note + "\r\n\t\tblank\r\n12\t T\r\n");
    // RTF writes characters beyond ASCII as signed 16-bit numbers, each with a '?' for readers
    // that can't show them. Euro is 8364; Clef needs two surrogates, 0xD834 and 0xDD1E, which
    // become -10188 and -8930.
    EXPECT_EQ(copy.richText,
              "{\\rtf1\\ansi \\tqr\\tx2160\\tqc\\tx2520 \\tab 12\\tab  +\\tab Rent \\{May\\} \\\\ "
              "\\u8364?\\u-10188?\\u-8930?\\line \\tab \\tab \\tab blank\\line \\tab 12\\tab  T\\par }");

    const TapeRendering numbers = RenderTapeLines(lines, RenderOnlyNumbers);
    // Without the operator column the note moves up to second place, so the blank line begins with
    // one tab instead of two.
    EXPECT_EQ(numbers.text, "12\t" + amount.note + "\r\n\tblank\r\n12\r\n");
}

TEST(TapeNote, TheTapeLinesBlockCarriesTheNotesAfterRecordsAnOldReaderReadsAsBefore) {
    TapeLine amount(12, '+', 0, ' ');
    amount.note = "M\xC3\xA4rz";
    TapeLine plain(30, '-', 0, ' ');
    TapeLine total(42, 'T', 0, ' ');
    total.note = Times(Euro, 80);
    const std::vector<TapeLine*> noted = {&amount, &plain, &total};
    const std::vector<unsigned char> block = RenderTapeLines(noted, RenderCopy).tapeLines;
    // The list holds pointers to these same lines, so clearing their notes is enough for the
    // second rendering to come out bare.
    amount.note.clear();
    total.note.clear();
    const std::vector<unsigned char> bare = RenderTapeLines(noted, RenderCopy).tapeLines;
    ASSERT_GT(block.size(), bare.size());
    EXPECT_TRUE(std::equal(bare.begin(), bare.end(), block.begin()));
    // Ten bytes of header and three records of ten.
    EXPECT_EQ(bare.size(), 40u) << "a block without notes is as it always was";

    ASSERT_EQ(TapeLinesFormat::RecordCount(block.data(), block.size()), 3u);
    EXPECT_EQ(TapeLinesFormat::ReadRecord(block.data(), 2).value, 42);
    const std::vector<std::string> notes = {"M\xC3\xA4rz", "", Times(Euro, 80)};
    // The last argument is the number of records; it fixes where the notes begin, here at byte 40,
    // and how many entries come back.
    EXPECT_EQ(TapeLinesFormat::ReadNotes(block.data(), block.size(), 3), notes);

    // The clipboard may round the block up; what follows the notes is no matter.
    std::vector<unsigned char> padded = block;
    padded.resize(block.size() + 13, 0);
    EXPECT_EQ(TapeLinesFormat::ReadNotes(padded.data(), padded.size(), 3), notes);
    EXPECT_EQ(TapeLinesFormat::ReadNotes(bare.data(), bare.size(), 3), std::vector<std::string>(3));
    std::vector<unsigned char> garbage = bare;
    // The chunk announces nine bytes but only two follow, so all three notes come back empty.
    garbage.insert(garbage.end(), {'P', 'X', 'T', 'R', 'N', 'O', 'T', 'E', 9, 0, 0, 0, 7, 0});
    EXPECT_EQ(TapeLinesFormat::ReadNotes(garbage.data(), garbage.size(), 3), std::vector<std::string>(3));
}

TEST(TapeNote, PastingTheProgramsOwnCopyEntersTheSameNumbersWithTheirNotes) {
    NotesRig rig;
    rig.Keys("12+30+5=");
    // Digits and an '=' inside the notes would show up as extra numbers or operators if a paste
    // took note text for input.
    rig.SetNotes({"rent 2024", "", "=7", "sum 47"});
    std::vector<TapeLine*> lines;
    for (const auto& line : rig.tape.Lines()) lines.push_back(line.get());
    const std::vector<unsigned char> block = RenderTapeLines(lines, RenderCopy).tapeLines;
    const std::vector<std::string> shown = rig.Lines();
    const std::vector<std::string> notes = NotesOf(rig.tape);

    // EnterData is told the format by this id, so it is set before the paste and the same variable
    // is passed along. It is global and keeps this value after the test.
    TapeLinesFormatId = 0xC123;
    NotesRig pasted;
    ASSERT_TRUE(pasted.engine->EnterData(block.data(), block.size(), TapeLinesFormatId, EntrySource::Paste));
    EXPECT_EQ(pasted.Lines(), shown);
    EXPECT_EQ(NotesOf(pasted.tape), notes);

    // Into a selection, before its first line.
    pasted.tape.box.Select({0});
    // 20 bytes hold the header and one record, although the header still counts four. Only 12 + is
    // entered, and its note is lost with the end of the block.
    ASSERT_TRUE(pasted.engine->EnterData(block.data(), 20, TapeLinesFormatId, EntrySource::Paste));
    EXPECT_EQ(pasted.Lines().front(), "12| +");
    EXPECT_EQ(pasted.Line(0).note, "") << "a block cut before its notes carries none";
}

TEST(TapeNote, FindGoesRoundTheTapeThroughNotesAndShownNumbers) {
    NotesRig rig;
    rig.Keys("1250+30+5+");
    rig.SetNotes({"Rent May", "", "rent June"});
    const struct {
        const char* text;
        int from, found;
    } cases[] = {
        {"RENT", -1, 0}, {"rent", 0, 2}, {"rent", 2, 0}, {"1,250", 1, 0},
        {"30", -1, 1},   {"5", 2, 0},    {"june", 2, 2}, {"groceries", -1, -1}, {"", -1, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(rig.tape.FindLine(c.text, c.from), c.found) << c.text << " " << c.from;
}
