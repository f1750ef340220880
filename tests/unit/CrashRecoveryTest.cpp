// Keeping the tape for the next start: which copy owns which file, what the
// start-up offers and does with the user's answer or a damaged file, when the
// file is written, and that a normal end leaves nothing behind.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/CrashRecovery.h"
#include "base/SyntaxGlobals.h"
#include "framework/AppContext.h"
#include "numbers/NumberGlobals.h"
#include "tests/unit/fakes/RecordingNotice.h"

namespace {
namespace fs = std::filesystem;

// The system's named locks, shared by every copy that runs.
using LockTable = std::set<std::string>;

// One running copy's view of the system: a folder on disk, the shared locks
// (its own released when the copy ends, however it ends) and moves that can
// be made to fail.
class FolderHost : public RecoveryHost {
public:
    // The lock table is held by reference and has to outlive the host, whose destructor still
    // erases from it.
    FolderHost(LockTable& locks, std::string folder) : locks(locks), folder(std::move(folder)) {}
    // Destroying a host without calling End on its CrashRecovery stands for a killed process: the
    // locks go, the files stay.
    ~FolderHost() {
        for (const std::string& name : mine) locks.erase(name);
    }
    std::string Folder() override { return folder; }
    // A name already in the table is refused, whichever host holds it. Only names taken here go
    // into mine; otherwise the destructor would free a lock that belongs to another copy.
    bool Lock(const std::string& name) override {
        if (!locks.insert(name).second) return false;
        mine.push_back(name);
        return true;
    }
    // Counts attempts, failed ones included, so tests can read moves as the number of writes
    // tried. A forced failure skips the rename and leaves both files as they were.
    bool MoveReplacing(const std::string& from, const std::string& to) override {
        ++moves;
        return !failMoves && std::rename(from.c_str(), to.c_str()) == 0;
    }

    LockTable& locks;
    std::string folder;
    std::vector<std::string> mine;
    int moves = 0;
    bool failMoves = false;
};

// Gives each test an empty folder and lock table of its own. Hosts are locals of the test bodies,
// so they are gone before the table they refer to.
class CrashRecoveryTest : public ::testing::Test {
protected:
    CrashRecoveryTest() {
        AppContext::AppName = "Pellix";
        AppContext::AppTitle = "Vantor's Pellix";
        Units = UnitsPlain;
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array.
        // The slash is added because file names are appended to the folder directly.
        char pattern[] = "/tmp/recovery-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
    }
    ~CrashRecoveryTest() override { fs::remove_all(folder); }

    // A recovery file's bytes for a tape of `count` lines 1, 2, ... and the entry.
    static std::string TapeImage(int count, double entry = 0) {
        // Equal arguments have to give equal bytes, since the tests compare file contents with a
        // freshly made image.
        Tape::LineList lines;
        for (int i = 1; i <= count; ++i) lines.push_back(std::make_unique<TapeLine>(i, '+', 0, ' '));
        FileSpec file;
        file.modified = 1;
        return RecoveryImage::Make(lines, Number(entry), file, SyntaxIds::Calculator);
    }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder + name, std::ios::binary) << bytes;
    }
    // A missing file reads as an empty string, so a test that must tell the two apart also looks
    // at Files or Exists.
    std::string Contents(const std::string& name) const {
        std::ifstream in(folder + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& name) const { return fs::exists(folder + name); }
    // Sorted because a directory is listed in no particular order, while the tests compare whole
    // lists.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    RecordingNotice notice;
    LockTable locks;
    std::string folder;
};
}  // namespace

TEST_F(CrashRecoveryTest, ASecondCopyKeepsItsOwnFileAndNeverTouchesTheFirstOnes) {
    FolderHost firstHost(locks, folder);
    CrashRecovery first(firstHost);
    ASSERT_TRUE(first.Claim());
    EXPECT_EQ(first.File(), folder + "recovery.tap");
    first.Keep(TapeImage(2), 0);

    {
        // The inner block ends the second copy while the first still runs and holds its lock.
        FolderHost secondHost(locks, folder);
        CrashRecovery second(secondHost);
        ASSERT_TRUE(second.Claim());
        EXPECT_EQ(second.File(), folder + "recovery-2.tap");
        RecoveredTape out;
        // The first copy's file is in the same folder at this moment, yet it must not be offered:
        // its owner is alive.
        EXPECT_EQ(second.Offer(0, out), CrashRecovery::Found::Nothing);
        second.Keep(TapeImage(5), 0);
        EXPECT_EQ(Contents("recovery-2.tap"), TapeImage(5));
        // End removes recovery-2.tap and nothing else; the checks below find the first copy's file
        // unchanged.
        second.End();
    }
    EXPECT_TRUE(notice.boxes.empty());
    EXPECT_EQ(Files(), std::vector<std::string>{"recovery.tap"});
    EXPECT_EQ(Contents("recovery.tap"), TapeImage(2));
}

// A copy that ends without End (killed) leaves its file, and the next copy
// to take its slot is offered the tape.
TEST_F(CrashRecoveryTest, TheNextCopyIsOfferedTheTapeOfOneThatWasKilled) {
    {
        FolderHost killedHost(locks, folder);
        CrashRecovery killed(killedHost);
        ASSERT_TRUE(killed.Claim());
        // No End follows. Leaving the block destroys the CrashRecovery and then the host, and the
        // file has to survive both.
        killed.Keep(TapeImage(3, 8), 0);
    }
    FolderHost host(locks, folder);
    CrashRecovery next(host);
    // The killed copy's lock was released with its host, so this claim gets the first slot again
    // and with it the file left there.
    ASSERT_TRUE(next.Claim());
    notice.answer = NoticeAnswer::Yes;
    RecoveredTape out;
    ASSERT_EQ(next.Offer(0x55, out), CrashRecovery::Found::Restored);
    EXPECT_EQ(out.lines.size(), 3u);
    EXPECT_EQ(out.entry.value.Value(), 8);
    EXPECT_TRUE(out.modified);
}

// Without a free slot nothing is kept, silently: the other copies keep
// their tapes. Without a folder nothing is kept either, and the first tape
// to keep says so, once.
TEST_F(CrashRecoveryTest, WithoutAFreeSlotOrAFolderNothingIsKept) {
    // These names are put in the table directly and belong to no host, so they stay taken for the
    // whole test and every slot looks busy.
    for (int copy = 1; copy <= RecoverySlot::Copies; ++copy) locks.insert(RecoverySlot(folder, copy).lock);
    FolderHost busy(locks, folder);
    FolderHost noFolder(locks, "");
    for (FolderHost* host : {&busy, &noFolder}) {
        notice.boxes.clear();
        CrashRecovery recovery(*host);
        // A failed Claim leaves an object that can still be used: File is empty, Offer finds
        // nothing, and Keep and End write no file.
        EXPECT_FALSE(recovery.Claim());
        EXPECT_EQ(recovery.File(), "");
        RecoveredTape out;
        EXPECT_EQ(recovery.Offer(0, out), CrashRecovery::Found::Nothing);
        recovery.Keep(std::string(), 0);
        for (int change = 1; change <= 3; ++change) recovery.Keep(TapeImage(change), 0x10);
        recovery.End();
        if (host == &busy) {
            EXPECT_TRUE(notice.boxes.empty());
        } else {
            // Three different tapes were handed to Keep, but the missing folder is reported a
            // single time.
            ASSERT_EQ(notice.boxes.size(), 1u);
            EXPECT_EQ(notice.boxes[0].text,
                      "Pellix cannot make a folder to keep a copy of the tape in.  Should it not close normally, "
                      "the tape's changes since the last save are lost.");
            EXPECT_EQ(notice.boxes[0].caption, "Vantor's Pellix");
            EXPECT_EQ(notice.boxes[0].style, NoticeStyle::IconWarning);
        }
    }
    EXPECT_TRUE(Files().empty());
}

TEST_F(CrashRecoveryTest, StartUpOffersALeftTapeAndDealsWithTheAnswerOrTheDamage) {
    // Only the first 30 bytes of a four-line image, as a file cut off partway would hold.
    const std::string damaged = TapeImage(4).substr(0, 30);
    // One start-up: the file found, the user's answer, and what must result. In left, nullopt
    // means no file at all, while an empty string is a file of no bytes, which counts as damaged.
    // The answer matters only where a question is asked.
    struct Case {
        const char* name;
        std::optional<std::string> left;  // the file found
        int answer;
        CrashRecovery::Found found;
        std::vector<std::string> filesAfter;
        std::vector<unsigned> boxStyles;
        std::size_t restoredLines;
    } cases[] = {
        {"no file", std::nullopt, NoticeAnswer::Yes, CrashRecovery::Found::Nothing, {}, {}, 0},
        {"Yes", TapeImage(4), NoticeAnswer::Yes, CrashRecovery::Found::Restored, {"recovery.tap"},
         {NoticeStyle::YesNo | NoticeStyle::IconQuestion}, 4},
        {"No", TapeImage(4), NoticeAnswer::No, CrashRecovery::Found::Declined, {},
         {NoticeStyle::YesNo | NoticeStyle::IconQuestion}, 0},
        {"damaged", damaged, NoticeAnswer::Yes, CrashRecovery::Found::Damaged, {"recovery.bad"},
         {NoticeStyle::IconWarning}, 0},
        {"empty file", std::string(), NoticeAnswer::Yes, CrashRecovery::Found::Damaged,
         {"recovery.bad"}, {NoticeStyle::IconWarning}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files returns a copy of the names, so removing while looping is fine. The damaged cases
        // leave recovery.bad behind even after End, and it would spoil the next case's list.
        for (const std::string& name : Files()) fs::remove(folder + name);
        notice.boxes.clear();
        notice.answer = c.answer;
        if (c.left) Put("recovery.tap", *c.left);
        // No case lists this file in filesAfter, so a leftover temporary must be gone by the time
        // Offer returns, even when there is no tape to offer.
        Put("recovery.tmp", "a write cut short");

        // A new host per case gives its lock back at the end of the loop body, which lets the next
        // case claim the first slot again.
        FolderHost host(locks, folder);
        CrashRecovery recovery(host);
        ASSERT_TRUE(recovery.Claim());
        RecoveredTape out;
        EXPECT_EQ(recovery.Offer(0x77, out), c.found);
        // After Yes the file stays, so the restored tape is still covered if this run also ends
        // badly. After No it is deleted, and a damaged one is renamed to recovery.bad.
        EXPECT_EQ(Files(), c.filesAfter);
        EXPECT_EQ(out.lines.size(), c.restoredLines);
        std::vector<unsigned> styles;
        for (const auto& box : notice.boxes) {
            styles.push_back(box.style);
            EXPECT_EQ(box.owner, 0x77u);
            EXPECT_EQ(box.caption, "Vantor's Pellix");
        }
        EXPECT_EQ(styles, c.boxStyles);
        if (c.found == CrashRecovery::Found::Damaged) {
            EXPECT_EQ(Contents("recovery.bad"), *c.left) << "the damaged file is kept whole";
            EXPECT_NE(notice.boxes[0].text.find(folder + "recovery.bad"), std::string::npos) << notice.boxes[0].text;
            EXPECT_NE(notice.boxes[0].text.find("empty tape"), std::string::npos);
        } else if (!styles.empty()) {
            EXPECT_EQ(notice.boxes[0].text, "Pellix did not close normally. Restore the tape you were working on?");
        }
        recovery.End();
    }
}

TEST_F(CrashRecoveryTest, KeepWritesEachChangeOnceAndRemovesTheFileWhenNothingIsLeft) {
    FolderHost host(locks, folder);
    CrashRecovery recovery(host);
    ASSERT_TRUE(recovery.Claim());
    recovery.Keep(TapeImage(1), 0);
    // The same bytes as the last write, so no second move is made.
    recovery.Keep(TapeImage(1), 0);
    EXPECT_EQ(host.moves, 1) << "an unchanged tape is not written again";
    recovery.Keep(TapeImage(2), 0);
    EXPECT_EQ(host.moves, 2);
    EXPECT_EQ(Files(), std::vector<std::string>{"recovery.tap"});
    EXPECT_EQ(Contents("recovery.tap"), TapeImage(2));
    recovery.Keep("", 0);
    EXPECT_TRUE(Files().empty());
    // The same image as the last one written, but the file has been removed since. Comparing with
    // the bytes from before the removal would wrongly skip this write.
    recovery.Keep(TapeImage(2), 0);
    EXPECT_EQ(Contents("recovery.tap"), TapeImage(2)) << "written again after the removal";
}

// The restored file holds bytes this run did not write: the first change,
// even one that leaves nothing to keep, replaces it.
TEST_F(CrashRecoveryTest, AfterARestoreTheFirstChangeReplacesTheFile) {
    // The empty image must remove the restored file. The other image equals the restored bytes and
    // must still be written, so a restore does not count as a write by this run.
    for (const std::string& next : {std::string(), TapeImage(2)}) {
        Put("recovery.tap", TapeImage(2));
        FolderHost host(locks, folder);
        CrashRecovery recovery(host);
        ASSERT_TRUE(recovery.Claim());
        notice.answer = NoticeAnswer::Yes;
        RecoveredTape out;
        ASSERT_EQ(recovery.Offer(0, out), CrashRecovery::Found::Restored);
        recovery.Keep(next, 0);
        EXPECT_EQ(Exists("recovery.tap"), !next.empty());
        // Removing the file takes no move; replacing it takes one.
        EXPECT_EQ(host.moves, next.empty() ? 0 : 1);
    }
}

// A failure now and then (a reader holding the old file) goes unreported; a
// file that stays unwritable is reported once.
TEST_F(CrashRecoveryTest, AFileThatCannotBeWrittenIsTriedAgainAndReportedOnce) {
    FolderHost host(locks, folder);
    CrashRecovery recovery(host);
    ASSERT_TRUE(recovery.Claim());
    recovery.Keep(TapeImage(1), 0);
    // Changes 2 and 3 fail, 4 succeeds, 5 and 6 fail. There are four failures in all but never
    // more than two in a row, so the count has to start again after a success.
    for (int change = 2; change <= 6; ++change) {
        host.failMoves = change != 4;
        recovery.Keep(TapeImage(change), 0x10);
    }
    EXPECT_TRUE(notice.boxes.empty()) << "two failures, a success, two failures";
    // Moves still fail here, so the run that began with change 5 grows to five failures, and
    // exactly one box must come of it.
    for (int change = 7; change <= 9; ++change) recovery.Keep(TapeImage(change), 0x10);
    ASSERT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(notice.boxes[0].style, NoticeStyle::IconWarning);
    EXPECT_NE(notice.boxes[0].text.find(folder + "recovery.tap"), std::string::npos);
    EXPECT_EQ(Files(), std::vector<std::string>{"recovery.tap"}) << "no temporary file is left";
    EXPECT_EQ(Contents("recovery.tap"), TapeImage(4)) << "the last whole file stays";

    host.failMoves = false;
    // Change 9 was already tried and failed. It is written now, so a failed image must not be
    // remembered as stored, and the report must not stop later attempts.
    recovery.Keep(TapeImage(9), 0x10);
    EXPECT_EQ(Contents("recovery.tap"), TapeImage(9));
}

TEST_F(CrashRecoveryTest, ANormalEndLeavesNoFile) {
    FolderHost host(locks, folder);
    CrashRecovery recovery(host);
    ASSERT_TRUE(recovery.Claim());
    recovery.Keep(TapeImage(300, 1.5), 0);
    // Placed after the last Keep, so End itself has to clear away the temporary file along with
    // the tape.
    Put("recovery.tmp", "x");
    recovery.End();
    EXPECT_TRUE(Files().empty());
}

// Each copy's files and lock are its own; a lock name holds no backslash and
// stays within what the system takes, even for a deep folder.
TEST(RecoverySlot, FilesAndLocksBelongToOneCopy) {
    const std::string folder = "C:\\Users\\ann\\AppData\\Local\\Pellix\\";
    const RecoverySlot first(folder, 1);
    const RecoverySlot third(folder, 3);
    EXPECT_EQ(first.file, folder + "recovery.tap");
    EXPECT_EQ(first.temporary, folder + "recovery.tmp");
    EXPECT_EQ(first.damaged, folder + "recovery.bad");
    // The first copy's files carry no number; later copies add theirs after a hyphen.
    EXPECT_EQ(third.file, folder + "recovery-3.tap");
    EXPECT_NE(first.lock, third.lock);
    // The folder alone is longer than the 240 characters allowed for a lock name, so the name
    // cannot simply contain the whole path.
    const std::string deep = "C:\\" + std::string(300, 'd') + "\\Pellix\\";
    for (const RecoverySlot& slot : {first, third, RecoverySlot(deep, 1), RecoverySlot(deep, 2)}) {
        EXPECT_EQ(slot.lock.find('\\'), std::string::npos) << slot.lock;
        EXPECT_LE(slot.lock.size(), 240u);
    }
    // Shortening a long folder must keep the copy number, or two copies would compete for one
    // lock.
    EXPECT_NE(RecoverySlot(deep, 1).lock, RecoverySlot(deep, 2).lock);
}
