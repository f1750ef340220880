// The recovery file's bytes: a tape, its entry, file name and flags come back
// exactly; the file opens as an ordinary tape; anything cut short, extended
// or altered where it must not be is refused without touching the result.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/SyntaxGlobals.h"
#include "framework/AppContext.h"
#include "numbers/NumberGlobals.h"
#include "tape/RecoveryImage.h"
#include "tape/TapeFileFormat.h"

namespace {
struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

// A stream that reads `bytes` from their start.
Stream StreamOf(const std::string& bytes) {
    Stream stream(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), stream.get());
    std::rewind(stream.get());
    return stream;
}

class RecoveryImageTest : public ::testing::Test {
protected:
    RecoveryImageTest() {
        AppContext::AppName = "Pellix";
        Units = UnitsPlain;
    }

    void AddLine(double value, std::uint16_t op, char prefix, char symbol, UnitsCode code = UnitsPlain) {
        auto line = std::make_unique<TapeLine>(value, op, symbol, prefix);
        line->value.SetFormat(code);
        lines.push_back(std::move(line));
    }
    // Three lines of different kinds: a plain entry, a time total, a break.
    void AddThreeLines() {
        AddLine(12.5, '+', ' ', '+');
        AddLine(90, 'T', ' ', 'T', UnitsMinutes);
        AddLine(0, TapeOpBreak, ' ', ' ');
    }
    std::string Image(double entry, const char* path, bool modified, bool foreign, UnitsCode code = UnitsPlain,
                      std::uint16_t syntaxId = SyntaxIds::Calculator) {
        FileSpec file;
        if (*path) file.path = path;
        file.modified = modified;
        file.foreign = foreign;
        return RecoveryImage::Make(lines, Number(entry, code), file, syntaxId);
    }
    static bool Read(const std::string& bytes, RecoveredTape& out) {
        Stream in = StreamOf(bytes);
        return RecoveryImage::Read(in.get(), out);
    }

    Tape::LineList lines;
};

void ExpectSameLine(const TapeLine& read, const TapeLine& written) {
    EXPECT_EQ(read.value.Value(), written.value.Value());
    EXPECT_EQ(read.value.Family(), written.value.Family());
    EXPECT_EQ(read.value.Code(), written.value.Code());
    EXPECT_EQ(read.op, written.op);
    EXPECT_EQ(read.prefix, written.prefix);
    EXPECT_EQ(read.symbol, written.symbol);
}
}  // namespace

TEST_F(RecoveryImageTest, TapeEntryNameAndFlagsComeBackExactly) {
    // 258 Cyrillic letters: a name of 260 characters, 518 bytes in UTF-8.
    std::string longest = "C:";
    for (int i = 0; i < 258; ++i) longest += u8"ж";
    struct Case {
        const char* name;
        int lineCount;  // 0 or the three lines
        double entry;
        UnitsCode entryCode;
        const char* path;
        bool modified;
        bool foreign;
    } cases[] = {
        {"unsaved tape without a name", 3, 7, UnitsPlain, "", true, false},
        {"saved tape, negative entry", 3, -0.125, UnitsPlain, "C:\\Tapes\\budget.px", false, false},
        {"imported text file, changed", 3, 42, UnitsPlain, "C:\\My Files\\notes.txt", true, true},
        {"only a typed time on the entry", 0, 75, UnitsHours, "", false, false},
        {"a named tape emptied", 0, 0, UnitsPlain, "C:\\a.px", true, false},
        {"a name the code page cannot spell", 3, 1, UnitsPlain, u8"C:\\Отчёт\\報告 Łódź.px", true, false},
        {"the longest name, in Cyrillic", 3, 1, UnitsPlain, longest.c_str(), false, false},
        {"a code-page name an earlier version kept", 3, 1, UnitsPlain, "C:\\Caf\xE9.px", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        if (c.lineCount) AddThreeLines();
        RecoveredTape read;
        ASSERT_TRUE(Read(Image(c.entry, c.path, c.modified, c.foreign, c.entryCode), read));
        ASSERT_EQ(read.lines.size(), lines.size());
        auto written = lines.begin();
        for (const auto& line : read.lines) ExpectSameLine(*line, **written++);
        EXPECT_EQ(read.entry.value.Value(), c.entry);
        EXPECT_EQ(read.entry.value.Code(), c.entryCode);
        EXPECT_EQ(read.path, c.path);
        EXPECT_EQ(read.modified, c.modified);
        EXPECT_EQ(read.foreign, c.foreign);
    }
}

// The reader of tape files stops after the counted lines, so File > Open of
// a recovery file gives its tape.
TEST_F(RecoveryImageTest, OpensAsAnOrdinaryTapeFile) {
    AddThreeLines();
    const std::string image = Image(5, "C:\\t.px", true, false);
    std::string tapeFile;
    TapeFileFormat::AppendFile(tapeFile, lines);
    EXPECT_EQ(image.substr(0, tapeFile.size()), tapeFile);

    Stream in = StreamOf(image);
    std::vector<std::unique_ptr<TapeLine>> read;
    ASSERT_EQ(TapeFileFormat::ReadFile(in.get(), read), TapeFileFormat::ReadResult::Loaded);
    ASSERT_EQ(read.size(), 3u);
    auto written = lines.begin();
    for (const auto& line : read) ExpectSameLine(*line, **written++);
}

TEST_F(RecoveryImageTest, NothingToKeepMakesNoImage) {
    EXPECT_TRUE(Image(0, "", false, false).empty());
    EXPECT_FALSE(Image(3, "", false, false).empty()) << "a typed entry";
    EXPECT_FALSE(Image(0, "C:\\t.px", false, false).empty()) << "a named tape";
    EXPECT_FALSE(Image(0, "", true, false).empty()) << "an unsaved change";
    AddLine(0, TapeOpBreak, ' ', ' ');
    EXPECT_FALSE(Image(0, "", false, false).empty()) << "a line";
}

// Every shorter file, one with a byte more, and files with a bad count, kind
// mark, flags or an overlong name are refused, and the result keeps what it
// held.
TEST_F(RecoveryImageTest, DamagedFilesAreRefusedAndLeaveTheResultAlone) {
    AddThreeLines();
    const std::string image = Image(9, "C:\\t.px", true, false);
    std::vector<std::string> damaged;
    for (std::size_t size = 0; size < image.size(); ++size) damaged.push_back(image.substr(0, size));
    damaged.push_back(image + '\0');
    std::string badCount = image;
    badCount[11] = static_cast<char>(0x2D);  // 301
    badCount[12] = 1;
    damaged.push_back(badCount);
    std::string otherMark = image;
    otherMark[0] = 'p';
    damaged.push_back(otherMark);
    std::string badFlags = image;
    badFlags[13 + 4 * 16] = 4;
    damaged.push_back(badFlags);
    damaged.push_back(image.substr(0, image.size() - 1) + std::string(300, 'x') + '\0');
    std::string tooLong = "C:";
    for (int i = 0; i < 259; ++i) tooLong += u8"ж";  // 261 characters
    damaged.push_back(image.substr(0, image.size() - 1) + tooLong + '\0');
    damaged.push_back(image.substr(0, image.size() - 1) + std::string(261, '\xE9') + '\0');

    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        RecoveredTape out;
        out.path = "untouched";
        EXPECT_FALSE(Read(bytes, out));
        EXPECT_EQ(out.path, "untouched");
        EXPECT_TRUE(out.lines.empty());
    }
}

// The syntax and the carried marks ride after the file name; a trailer cut
// short keeps the tape and says it lost the rest.
TEST_F(RecoveryImageTest, TrailerComesBackAndADamagedOneKeepsTheTape) {
    AddThreeLines();
    lines.front()->carried = true;
    const std::string image = Image(4, "C:\\t.px", true, false, UnitsPlain, SyntaxIds::Rpn);
    RecoveredTape read;
    ASSERT_TRUE(Read(image, read));
    EXPECT_TRUE(read.trailerWhole);
    EXPECT_EQ(read.syntaxId, SyntaxIds::Rpn);
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_TRUE(read.lines[0]->carried);
    EXPECT_FALSE(read.lines[1]->carried);
    EXPECT_EQ(read.path, "C:\\t.px");

    RecoveredTape cut;
    ASSERT_TRUE(Read(image.substr(0, image.size() - 1), cut));
    EXPECT_FALSE(cut.trailerWhole);
    EXPECT_EQ(cut.lines.size(), 3u);
    EXPECT_EQ(cut.path, "C:\\t.px");
}
