// A tape survives a run that does not close normally: the calculator is killed
// (TerminateProcess, no WM_CLOSE) after typing, and its next start offers the
// tape; Yes brings back the lines, the entry, the file name and the unsaved
// change, No removes the file. A normal exit leaves no file, a damaged file
// gets its message, and a second copy keeps its own file.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/AppContext.h"
#include "tape/RecoveryImage.h"
#include "tape/TapeFileFormat.h"
#include "tests/gui/PellixDriver.h"
#include "tests/gui/RecoveryFiles.h"

using namespace pellix_test;
using namespace recovery_test;

namespace {

const char Question[] = "Pellix did not close normally. Restore the tape you were working on?";

std::string TapeFile() { return harness::WindowsDirectory() + "\\kept.px"; }
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
}

// Waits until the program keeps `lines` tape lines and the entry `entry`.
bool WaitForKept(const std::string& path, std::size_t lines, double entry) {
    return harness::WaitUntil([&] {
        RecoveredTape kept;
        return ReadKept(path, kept) && kept.lines.size() == lines && kept.entry.value.Value() == entry;
    });
}

// The lines of a tape file on disk; -1 when it cannot be read as one.
int TapeFileLines(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return -1;
    std::vector<std::unique_ptr<TapeLine>> lines;
    const bool loaded = TapeFileFormat::ReadFile(in, lines) == TapeFileFormat::ReadResult::Loaded;
    std::fclose(in);
    return loaded ? static_cast<int>(lines.size()) : -1;
}

// A saved tape of two lines, 12 + and 30 +.
void WriteTwoLineTape(const std::string& path) {
    Tape::LineList lines;
    lines.push_back(std::make_unique<TapeLine>(12, '+', 0, ' '));
    lines.push_back(std::make_unique<TapeLine>(30, '+', 0, ' '));
    std::string bytes;
    TapeFileFormat::AppendFile(bytes, lines);
    WriteBytes(path, bytes);
}

// Starts the calculator when its start-up shows a box first: the box is read
// into `seen`, kept in the screenshot `shot` and answered with `button`, then
// the driver attaches to the window as Pellix::Start does.
bool StartAnswering(Pellix& pellix, int button, harness::BoxInfo& seen, const char* shot) {
    if (!pellix.program.Start(harness::ProgramPath("pellix.exe"))) return false;
    HWND box = harness::WaitForDialog(pellix.program.Id());
    if (!box) return false;
    seen = harness::ReadBox(box);
    harness::Screenshot(shot);
    harness::PressButton(box, button);
    return pellix.Attach();
}

class Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        AppContext::AppName = "Pellix";
        harness::RemoveRecoveryFiles();
        WriteSettings({{"Tips", "0"}});
        WriteTwoLineTape(TapeFile());
    }
    void TearDown() override {
        harness::RemoveRecoveryFiles();
        harness::RemoveFile(SettingsFile());
        harness::RemoveFile(TapeFile());
    }

    // A run that opens the two-line tape, adds 5 + and types 8 on the entry,
    // and is killed once the recovery file holds that. Returns its tape.
    std::vector<std::string> KilledRun() {
        Pellix killed;
        if (!killed.Start("\"" + TapeFile() + "\"")) return {};
        killed.Type("5+8");
        const std::vector<std::string> tape = killed.Tape();
        EXPECT_TRUE(WaitForKept(RecoveryFile(), 3, 8));
        killed.probe.reset();
        killed.program.Crash();
        return tape;
    }
};

TEST_F(Recovery, YesBringsBackTheTapeTheEntryAndTheUnsavedFile) {
    const std::vector<std::string> tape = KilledRun();
    ASSERT_EQ(tape.size(), 3u);
    ASSERT_TRUE(Exists(RecoveryFile()));

    Pellix restarted;
    harness::BoxInfo box;
    ASSERT_TRUE(StartAnswering(restarted, IDYES, box, "recovery_question"));
    EXPECT_EQ(box.text, Question);
    EXPECT_EQ(box.caption, "Vantor's Pellix");
    EXPECT_EQ(box.icon, "question");
    EXPECT_EQ(box.buttons, (std::vector<std::string>{"&Yes", "&No"}));
    harness::Screenshot("recovery_restored");
    EXPECT_EQ(restarted.Tape(), tape);
    EXPECT_EQ(restarted.Entry(), "8");

    // The change is unsaved again, and Yes saves it under the file's name
    // without asking for one.
    restarted.probe.reset();
    PostMessageA(restarted.main, WM_CLOSE, 0, 0);
    HWND save = harness::WaitForDialog(restarted.program.Id());
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(harness::ReadBox(save).text, "Do you want to save the current tape before proceeding?");
    harness::PressButton(save, IDYES);
    ASSERT_TRUE(restarted.program.WaitForExit());
    EXPECT_EQ(TapeFileLines(TapeFile()), 3);
    EXPECT_FALSE(Exists(RecoveryFile()));
}

TEST_F(Recovery, NoStartsWithAnEmptyTapeAndRemovesTheFile) {
    ASSERT_EQ(KilledRun().size(), 3u);
    Pellix restarted;
    harness::BoxInfo box;
    ASSERT_TRUE(StartAnswering(restarted, IDNO, box, "recovery_question_no"));
    EXPECT_EQ(box.text, Question);
    EXPECT_EQ(restarted.LineCount(), 0);
    EXPECT_EQ(restarted.Entry(), "0");
    EXPECT_FALSE(Exists(RecoveryFile()));
    ASSERT_TRUE(restarted.Close());
    EXPECT_FALSE(Exists(RecoveryFile()));
}

// Whatever the exit style, and whether the tape was saved or not, a run that
// closes leaves nothing to restore.
TEST_F(Recovery, ANormalExitLeavesNoFile) {
    struct Case {
        const char* exitStyle;
        bool saveFirst;
    } cases[] = {{"0", false}, {"1", false}, {"2", false}, {"2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Exit Style ") + c.exitStyle + (c.saveFirst ? ", saved" : ""));
        WriteSettings({{"Tips", "0"}, {"Exit Style", c.exitStyle}});
        Pellix pellix;
        ASSERT_TRUE(pellix.Start("\"" + TapeFile() + "\""));
        pellix.Type("5+");  // on the opened 12 + 30 +
        ASSERT_TRUE(WaitForKept(RecoveryFile(), 3, 47));
        if (c.saveFirst) pellix.Command(IDM_SAVE);
        ASSERT_TRUE(pellix.Close());
        EXPECT_FALSE(Exists(RecoveryFile()));
        WriteTwoLineTape(TapeFile());
    }
}

TEST_F(Recovery, ADamagedFileIsReportedKeptAsideAndTheTapeStartsEmpty) {
    // A count of 5 lines, and no line.
    const std::string damaged =
        std::string("Pellix", 7) + "\x66\x66\x46\x40" + std::string("\x05\x00", 2) + "cut short";
    WriteBytes(RecoveryFile(), damaged);
    Pellix pellix;
    harness::BoxInfo box;
    ASSERT_TRUE(StartAnswering(pellix, IDOK, box, "recovery_damaged"));
    EXPECT_EQ(box.text, "The tape that Pellix kept when it last did not close normally is damaged and cannot be "
                        "restored.  The file is kept as '" +
                            RecoveryFile("recovery.bad") + "'.  Pellix starts with an empty tape.");
    EXPECT_EQ(box.icon, "warning");
    EXPECT_EQ(pellix.LineCount(), 0);
    EXPECT_EQ(harness::ReadFile(RecoveryFile("recovery.bad")), damaged);
    EXPECT_FALSE(Exists(RecoveryFile()));
    ASSERT_TRUE(pellix.Close());
}

// Watches the recovery folder and counts the times a whole file was moved in
// as recovery.tap.
class RecoveryWrites {
public:
    RecoveryWrites()
        : folder_(CreateFileA(harness::RecoveryFolder().c_str(), FILE_LIST_DIRECTORY,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr)),
          event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        overlapped_.hEvent = event_;
        Watch();
    }
    ~RecoveryWrites() {
        CancelIo(folder_);
        CloseHandle(event_);
        CloseHandle(folder_);
    }
    bool Watching() const { return watching_; }
    // The moves seen so far.
    int Count() {
        DWORD bytes = 0;
        while (watching_ && GetOverlappedResult(folder_, &overlapped_, &bytes, FALSE)) {
            for (std::size_t at = 0; bytes;) {
                const auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(buffer_ + at);
                const std::wstring name(change->FileName, change->FileNameLength / sizeof(WCHAR));
                if (change->Action == FILE_ACTION_RENAMED_NEW_NAME && name == L"recovery.tap") ++moves_;
                if (!change->NextEntryOffset) break;
                at += change->NextEntryOffset;
            }
            Watch();
        }
        return moves_;
    }

private:
    void Watch() {
        ResetEvent(event_);
        watching_ = ReadDirectoryChangesW(folder_, buffer_, sizeof buffer_, FALSE, FILE_NOTIFY_CHANGE_FILE_NAME,
                                          nullptr, &overlapped_, nullptr) != 0;
    }

    HANDLE folder_;
    HANDLE event_;
    OVERLAPPED overlapped_{};
    alignas(DWORD) unsigned char buffer_[64 * 1024];
    bool watching_ = false;
    int moves_ = 0;
};

// A paste of 300 numbers changes the tape 300 times and is kept with one
// write, as the windows are brought up to date once.
TEST_F(Recovery, APasteOfManyNumbersIsKeptInOneWrite) {
    Pellix pellix;
    ASSERT_TRUE(pellix.Start());
    pellix.Type("1+");
    ASSERT_TRUE(WaitForKept(RecoveryFile(), 1, 1));
    RecoveryWrites writes;
    ASSERT_TRUE(writes.Watching());
    std::string numbers;
    for (int n = 1; n <= 300; ++n) numbers += std::to_string(n) + "\r\n";
    ASSERT_TRUE(harness::SetClipboardText(numbers));
    pellix.Command(IDM_PASTE);
    ASSERT_TRUE(WaitForKept(RecoveryFile(), 300, 45151));
    pellix.Type("2");
    ASSERT_TRUE(WaitForKept(RecoveryFile(), 300, 2));
    EXPECT_TRUE(harness::WaitUntil([&] { return writes.Count() >= 2; }));
    EXPECT_EQ(writes.Count(), 2) << "one write for the paste, one for the key after it";
    ASSERT_TRUE(pellix.Close());
}

// The first copy owns recovery.tap for as long as it runs: a second copy
// asks nothing about it, keeps its tape in a file of its own and removes only
// that one when it closes; the first copy's tape survives its own crash.
TEST_F(Recovery, TwoCopiesKeepTheirOwnFiles) {
    Pellix first;
    ASSERT_TRUE(first.Start());
    first.Type("1+");
    ASSERT_TRUE(WaitForKept(RecoveryFile(), 1, 1));
    const std::string firstKept = harness::ReadFile(RecoveryFile());

    Pellix second;
    ASSERT_TRUE(second.Start());
    EXPECT_EQ(harness::WaitForDialog(second.program.Id(), 0), nullptr) << "the second copy asks nothing";
    second.Type("2+3");
    ASSERT_TRUE(WaitForKept(RecoveryFile("recovery-2.tap"), 1, 3));
    EXPECT_EQ(harness::ReadFile(RecoveryFile()), firstKept);
    ASSERT_TRUE(second.Close());
    EXPECT_FALSE(Exists(RecoveryFile("recovery-2.tap")));
    EXPECT_EQ(harness::ReadFile(RecoveryFile()), firstKept);

    const std::vector<std::string> tape = first.Tape();
    first.probe.reset();
    first.program.Crash();
    Pellix third;
    harness::BoxInfo box;
    ASSERT_TRUE(StartAnswering(third, IDYES, box, "recovery_question_first_copy"));
    EXPECT_EQ(box.text, Question);
    EXPECT_EQ(third.Tape(), tape);
    ASSERT_TRUE(third.Close());
}

}  // namespace

// A tape kept in the adding-machine syntax comes back in it, whatever the
// settings say, and goes on from where it stood.
TEST_F(Recovery, ARestoredTapeGoesOnInTheSyntaxItWasMadeIn) {
    WriteSettings({{"Tips", "0"}, {"Syntax", "262"}});
    {
        Pellix killed;
        ASSERT_TRUE(killed.Start());
        killed.Type("100+50+s");
        ASSERT_TRUE(WaitForKept(RecoveryFile(), 3, 150));
        killed.probe.reset();
        killed.program.Crash();
    }
    WriteSettings({{"Tips", "0"}});
    Pellix restarted;
    harness::BoxInfo box;
    ASSERT_TRUE(StartAnswering(restarted, IDYES, box, "recovery_question_other_syntax"));
    EXPECT_TRUE(restarted.probe->Checked(IDM_SYNTAX_ADDING));
    EXPECT_EQ(harness::WindowText(GetDlgItem(restarted.main, IDC_ENTRY_MARK)), "Add");
    restarted.Type("25+s");
    EXPECT_EQ(restarted.Tape(), (std::vector<std::string>{"100\t +", "50\t +", "150\t S", "25\t +", "175\t S"}));
    ASSERT_TRUE(restarted.Close());
}
