/*
 * Exercises FileSpec, which holds a working file's path, directory, title and stream, against
 * recording fakes for message boxes and file dialogs. Names enter through SetDirAndName, SetPath
 * or a dialog run by Choose; Open builds on these and then opens a real file. A test queues the
 * dialog's answer first, makes the call, then reads the recorded dialogs and boxes. The last test
 * removes the platform dialogs to check the portable behaviour.
 */
#include "framework/WorkingFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/unit/fakes/RecordingFileDialogs.h"
#include "tests/unit/fakes/RecordingNotice.h"

namespace {

// Label and pattern alternate, each ended by a NUL; the literal's own NUL after the last one makes
// the double NUL that closes the list.
constexpr char Filter[] = "Pellix Tapes (*.px)\0*.px\0All Files (*.*)\0*.*\0";
constexpr WindowRef Owner = 0x1234;

// CStr() gives an empty text where Text() gives null, so an unset member can be compared with "".
std::string Str(const SimpleString& s) { return s.CStr(); }

class WorkingFileTest : public ::testing::Test {
protected:
    // A new fixture is built for each test, so both records start empty and the counts below need
    // no reset.
    RecordingNotice notice;
    RecordingFileDialogs dialogs;
    FileSpec file{"px"};
};

TEST_F(WorkingFileTest, StartsEmptyWithItsDefaultExtension) {
    EXPECT_EQ(file.stream, nullptr);
    EXPECT_EQ(file.path.Text(), nullptr);
    EXPECT_EQ(file.directory.Text(), nullptr);
    EXPECT_EQ(file.title.Text(), nullptr);
    EXPECT_EQ(Str(file.defaultExtension), "px");
    EXPECT_EQ(file.foreign, 0);
    EXPECT_EQ(file.modified, 0);
}

// A directory that already ends in a backslash gets no second one, and an empty directory gives
// the bare name without a leading backslash.
TEST_F(WorkingFileTest, SetDirAndNameJoinsWithOneBackslash) {
    struct Case {
        const char* directory;
        const char* name;
        const char* path;
    } cases[] = {
        {"C:\\PELLIX", "PACKING.LST", "C:\\PELLIX\\PACKING.LST"},
        {"C:\\", "A.TXT", "C:\\A.TXT"},
        {"", "A.TXT", "A.TXT"},
    };
    for (const Case& c : cases) {
        file.SetDirAndName(c.directory, c.name);
        EXPECT_EQ(Str(file.path), c.path) << c.directory;
        EXPECT_EQ(Str(file.directory), c.directory);
        EXPECT_EQ(Str(file.title), c.name);
    }
}

TEST_F(WorkingFileTest, SetDirAndNameAcceptsItsOwnTexts) {
    file.SetDirAndName("C:\\DATA", "A.PX");
    // Both arguments are the object's own texts, so overwriting a member before both have been
    // read would spoil the joined path.
    file.SetDirAndName(file.directory.Text(), file.title.Text());
    EXPECT_EQ(Str(file.path), "C:\\DATA\\A.PX");
}

// The backslash at the cut is dropped but a colon is kept: "C:\\A.PX" gives "C:" and "A:FILE.PX"
// gives "A:". Dots play no part, so MY.DIR stays a directory.
TEST_F(WorkingFileTest, SetPathCutsTheDirectoryAtTheLastBackslashOrBehindTheColon) {
    struct Case {
        const char* name;
        const char* directory;
    } cases[] = {
        {"C:\\DATA\\A.PX", "C:\\DATA"},
        {"C:\\A.PX", "C:"},
        {"A:FILE.PX", "A:"},
        {"FILE.PX", ""},
        {"C:\\MY.DIR\\TAPE", "C:\\MY.DIR"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file.SetPath(c.name), 1) << c.name;
        EXPECT_EQ(Str(file.path), c.name);
        EXPECT_EQ(Str(file.directory), c.directory) << c.name;
    }
    EXPECT_TRUE(notice.boxes.empty());
}

TEST_F(WorkingFileTest, SetPathTakesTheTitleThePlatformGives) {
    EXPECT_EQ(file.SetPath("C:\\DATA\\A.PX"), 1);
    EXPECT_EQ(Str(file.title), "A.PX");
    // The platform is asked once, with the whole path and not just its last part.
    ASSERT_EQ(dialogs.titleAsked.size(), 1u);
    EXPECT_EQ(dialogs.titleAsked[0], "C:\\DATA\\A.PX");
}

// The name has to be checked before any member is written, otherwise a refusal would leave the old
// path beside a new directory or title.
TEST_F(WorkingFileTest, SetPathRefusesANameThePlatformRefusesAndChangesNothing) {
    file.SetPath("C:\\DATA\\A.PX");
    dialogs.refuseTitles = true;
    EXPECT_EQ(file.SetPath("C:\\DATA\\B*.PX"), 0);
    ASSERT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(notice.boxes[0].text, "Illegal file name specified: 'C:\\DATA\\B*.PX'");
    // SetPath takes no window, so its box has no owner, unlike the one Open shows.
    EXPECT_EQ(notice.boxes[0].owner, 0u);
    EXPECT_FALSE(notice.boxes[0].hasCaption);
    EXPECT_EQ(notice.boxes[0].style, NoticeStyle::IconWarning);
    EXPECT_EQ(Str(file.path), "C:\\DATA\\A.PX");
    EXPECT_EQ(Str(file.directory), "C:\\DATA");
    EXPECT_EQ(Str(file.title), "A.PX");
}

TEST_F(WorkingFileTest, SetPathTakesAtMost260Characters) {
    // Three characters of "C:\\" and 257 letters make exactly 260, the longest name taken; the
    // added B makes 261.
    const std::string longest = "C:\\" + std::string(257, 'A');
    EXPECT_EQ(file.SetPath(longest.c_str()), 1);
    const std::string tooLong = longest + "B";
    EXPECT_EQ(file.SetPath(tooLong.c_str()), 0);
    EXPECT_EQ(dialogs.titleAsked.size(), 1u);  // refused before the platform is asked
    ASSERT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(notice.boxes[0].text, "Illegal file name specified: '" + tooLong + "'");
    EXPECT_EQ(Str(file.path), longest);
}

// Names are UTF-8, and their length is counted in the characters the system
// counts (UTF-16 units); a text that is not UTF-8 names no file.
TEST_F(WorkingFileTest, SetPathCountsCharactersOfUtf8Names) {
    const auto repeat = [](const char* text, int n) {
        std::string out = "C:\\";
        for (int i = 0; i < n; ++i) out += text;
        return out;
    };
    const char* cyrillic = u8"Ж";          // two bytes, one unit
    const char* emoji = u8"\U0001F600";   // four bytes, two units
    // With the three characters in front, 257 Cyrillic letters make 260 units and 258 make 261. An
    // emoji counts twice: 3 + 2 * 128 + 1 is 260, while 3 + 2 * 129 is 261. A limit counted in
    // bytes would wrongly refuse the first case, which has 517.
    struct Case {
        std::string name;
        int taken;
    } cases[] = {
        {repeat(cyrillic, 257), 1},
        {repeat(cyrillic, 258), 0},
        {repeat(emoji, 128) + "A", 1},
        {repeat(emoji, 129), 0},
        {std::string("C:\\\xC5ód\xBA.px"), 0},  // Latin-2 bytes, not UTF-8
        {u8"C:\\Отчёт\\報告.px", 1},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps a refused name from showing the path of the case
        // before.
        FileSpec named("px");
        notice.boxes.clear();
        EXPECT_EQ(named.SetPath(c.name.c_str()), c.taken) << c.name;
        EXPECT_EQ(notice.boxes.size(), c.taken ? 0u : 1u) << c.name;
        EXPECT_EQ(Str(named.path), c.taken ? c.name : "") << c.name;
    }
}

// Mode 'n' only reports the current path, which is null until a name has been set.
TEST_F(WorkingFileTest, ChooseWithoutDialogGivesThePathOrNull) {
    EXPECT_EQ(file.Choose('n', Owner, Filter), nullptr);
    file.SetPath("C:\\A.PX");
    EXPECT_STREQ(file.Choose('n', Owner, Filter), "C:\\A.PX");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(WorkingFileTest, OpenDialogStartsEmptyInTheDirectoryAndMustFindTheFile) {
    file.SetPath("C:\\DATA\\OLD.PX");
    // The answer must be queued before Choose runs, since the fake replies during the call.
    dialogs.CancelNext();
    file.Choose('r', Owner, Filter);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto& shown = dialogs.shown[0];
    EXPECT_TRUE(shown.open);
    EXPECT_EQ(shown.owner, Owner);
    EXPECT_EQ(shown.filter, Filter);
    EXPECT_EQ(shown.file, "");
    // The size is in bytes and leaves one for the closing NUL: 3 * 260 + 1 = 781.
    EXPECT_EQ(shown.fileSize, 3u * 260 + 1) << "260 characters of up to three UTF-8 bytes";
    EXPECT_EQ(shown.initialDirectory, "C:\\DATA");
    EXPECT_EQ(shown.defaultExtension, "px");
    EXPECT_EQ(shown.flags, 0x1004u);
}

// Unlike the open dialog, which starts with an empty name, saving offers the current title.
TEST_F(WorkingFileTest, SaveDialogProposesTheTitleAndAsksBeforeOverwriting) {
    file.SetPath("C:\\DATA\\OLD.PX");
    dialogs.CancelNext();
    file.Choose('w', Owner, Filter);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto& shown = dialogs.shown[0];
    EXPECT_FALSE(shown.open);
    EXPECT_EQ(shown.file, "OLD.PX");
    EXPECT_EQ(shown.fileSize, 3u * 260 + 1);
    EXPECT_EQ(shown.initialDirectory, "C:\\DATA");
    EXPECT_EQ(shown.flags, 0x8806u);
}

// An object without directory or extension passes none at all, which the fake records apart from
// an empty text.
TEST_F(WorkingFileTest, DialogsOfANewNameStartInTheCurrentDirectoryWithoutExtension) {
    FileSpec plain;
    dialogs.CancelNext();
    plain.Choose('w', Owner, Filter);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].file, "");
    EXPECT_FALSE(dialogs.shown[0].hasInitialDirectory);
    EXPECT_FALSE(dialogs.shown[0].hasDefaultExtension);
}

// The offset is where the title starts in the chosen name. In "C:\\DATA\\FILE.PX" it is 8, so the
// directory is what stands before the backslash at 7. A root keeps its backslash here, "A:\\",
// where SetPath would cut it to "A:".
TEST_F(WorkingFileTest, AChosenNameSetsPathTitleAndDirectory) {
    struct Case {
        const char* chosen;
        unsigned offset;
        const char* directory;
        const char* title;
    } cases[] = {
        {"C:\\DATA\\FILE.PX", 8, "C:\\DATA", "FILE.PX"},
        {"A:\\FILE.PX", 3, "A:\\", "FILE.PX"},
        {"\\\\SERVER\\SHARE\\T.PX", 15, "\\\\SERVER\\SHARE", "T.PX"},
    };
    for (const Case& c : cases) {
        dialogs.ChooseNext(c.chosen, c.offset);
        EXPECT_STREQ(file.Choose('r', Owner, Filter), c.chosen);
        EXPECT_EQ(Str(file.path), c.chosen);
        EXPECT_EQ(Str(file.directory), c.directory) << c.chosen;
        EXPECT_EQ(Str(file.title), c.title) << c.chosen;
    }
}

// Null here means cancelled, not nameless: the path is still set, so a caller must not take null
// as a sign that no name exists.
TEST_F(WorkingFileTest, ACancelledDialogChangesNothing) {
    file.SetPath("C:\\DATA\\OLD.PX");
    for (char mode : {'r', 'w'}) {
        dialogs.CancelNext();
        EXPECT_EQ(file.Choose(mode, Owner, Filter), nullptr);
        EXPECT_EQ(Str(file.path), "C:\\DATA\\OLD.PX");
        EXPECT_EQ(Str(file.directory), "C:\\DATA");
        EXPECT_EQ(Str(file.title), "OLD.PX");
    }
    EXPECT_TRUE(notice.boxes.empty());
}

// The last argument of ChooseNext and CancelNext is the filter the user leaves picked. Picking 2
// makes the second dialog start at 2, and its cancelled pick of 3 is where the next open dialog
// starts. The first dialog's index goes unchecked, because it depends on what ran earlier in the
// same process.
TEST_F(WorkingFileTest, OpenDialogsStartAtTheFilterLastPickedEvenWhenCancelled) {
    dialogs.ChooseNext("C:\\A.TXT", 3, 2);
    file.Choose('r', Owner, Filter);
    dialogs.CancelNext(3);
    file.Choose('r', Owner, Filter);
    dialogs.CancelNext(3);
    file.Choose('w', Owner, Filter);
    dialogs.CancelNext(1);
    file.Choose('r', Owner, Filter);
    FileSpec other;  // the pick belongs to the run, not to one FileSpec
    dialogs.CancelNext(1);
    other.Choose('r', Owner, Filter);

    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[1].filterIndex, 2u);
    EXPECT_EQ(dialogs.shown[2].filterIndex, 1u);  // save always starts at the first pair
    EXPECT_EQ(dialogs.shown[3].filterIndex, 3u);
    EXPECT_EQ(dialogs.shown[4].filterIndex, 1u);
}

// The foreign flag and the default extension outlive the name, so code that reuses a cleared
// object still finds their old values.
TEST_F(WorkingFileTest, ClearForgetsTheNameAndTheModifiedFlagOnly) {
    file.SetPath("C:\\DATA\\A.PX");
    file.modified = 1;
    file.foreign = 1;
    file.Clear();
    EXPECT_EQ(file.path.Text(), nullptr);
    EXPECT_EQ(file.directory.Text(), nullptr);
    EXPECT_EQ(file.title.Text(), nullptr);
    EXPECT_EQ(file.modified, 0);
    EXPECT_EQ(file.foreign, 1);
    EXPECT_EQ(Str(file.defaultExtension), "px");
}

// Adds a real file holding "tape" for the tests of Open, which reads and writes the disk and not a
// fake.
class WorkingFileOpenTest : public WorkingFileTest {
protected:
    void SetUp() override {
        // ctest runs every test, and its sanitized twin, in a process of its
        // own at the same time: each needs a file no other one removes.
        name = ::testing::TempDir() + "working-file-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
               std::to_string(getpid()) + ".px";
        std::FILE* f = std::fopen(name.c_str(), "wb");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // file.
        ASSERT_NE(f, nullptr);
        std::fputs("tape", f);
        std::fclose(f);
    }
    // Some tests end with the stream still open; POSIX allows the name to be removed even then.
    void TearDown() override { std::remove(name.c_str()); }

    std::string name;
};

TEST_F(WorkingFileOpenTest, ANamedFileOpensWithoutDialog) {
    file.SetPath(name.c_str());
    std::FILE* stream = file.Open(0, "rb", Owner, Filter);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(file.stream, stream);
    // The zeroed buffer ends the four bytes read, as fread adds no NUL.
    char text[8] = "";
    EXPECT_EQ(std::fread(text, 1, 4, stream), 4u);
    EXPECT_STREQ(text, "tape");
    EXPECT_TRUE(dialogs.shown.empty());
    file.Close();
    EXPECT_EQ(file.stream, nullptr);
}

// The first call shows a dialog because no name is set, though its flag is 0; the second because
// the flag is 1, though a name is now set. The mode decides which: "rb" opens, "wb" saves.
TEST_F(WorkingFileOpenTest, WithoutANameOrWhenForcedTheDialogOfTheModeChooses) {
    dialogs.ChooseNext(name, 0);
    ASSERT_NE(file.Open(0, "rb", Owner, Filter), nullptr);
    dialogs.ChooseNext(name, 0);
    ASSERT_NE(file.Open(1, "wb", Owner, Filter), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(dialogs.shown[0].open);
    EXPECT_FALSE(dialogs.shown[1].open);
}

// Cancelling is no error, so no box appears, but the earlier stream is gone all the same. After a
// null result the caller has no open file, even if there was one before.
TEST_F(WorkingFileOpenTest, ACancelledDialogClosesTheOldStreamAndOpensNothing) {
    file.SetPath(name.c_str());
    ASSERT_NE(file.Open(0, "rb", Owner, Filter), nullptr);
    dialogs.CancelNext();
    EXPECT_EQ(file.Open(1, "rb", Owner, Filter), nullptr);
    EXPECT_EQ(file.stream, nullptr);
    EXPECT_TRUE(notice.boxes.empty());
}

TEST_F(WorkingFileOpenTest, AFileThatCannotBeOpenedIsReportedWithItsPath) {
    // The directory in this path is never created, so opening fails while the name itself is
    // acceptable.
    const std::string missing = name + ".missing/none.px";
    file.SetPath(missing.c_str());
    EXPECT_EQ(file.Open(0, "rb", Owner, Filter), nullptr);
    EXPECT_EQ(file.stream, nullptr);
    ASSERT_EQ(notice.boxes.size(), 1u);
    EXPECT_EQ(notice.boxes[0].text, "Could not open file: '" + missing + "'");
    EXPECT_EQ(notice.boxes[0].owner, Owner);
    EXPECT_FALSE(notice.boxes[0].hasCaption);
    EXPECT_EQ(notice.boxes[0].style, NoticeStyle::IconWarning);
}

// Uses no fixture, so no fake dialogs are in place. The built-in check takes the title behind the
// last slash or backslash and refuses names that are empty, end in a backslash or colon, or hold a
// wildcard.
TEST(WorkingFilePortable, WithoutPlatformDialogsNamesAreCheckedAndDialogsCancel) {
    SetCurrentFileDialogs(nullptr);
    RecordingNotice notice;
    FileSpec file;
    EXPECT_EQ(file.SetPath("/tmp/tapes/a.px"), 1);
    EXPECT_EQ(Str(file.title), "a.px");
    EXPECT_EQ(file.SetPath("C:\\TAPES\\B.PX"), 1);
    EXPECT_EQ(Str(file.title), "B.PX");
    for (const char* bad : {"", "C:\\TAPES\\", "A:", "C:\\T?.PX", "C:\\*.PX"}) {
        EXPECT_EQ(file.SetPath(bad), 0) << bad;
    }
    EXPECT_EQ(notice.boxes.size(), 5u);
    // With no dialogs to show, both calls act as if cancelled, and the last accepted name stays.
    EXPECT_EQ(file.Choose('r', 0, Filter), nullptr);
    EXPECT_EQ(file.Open(1, "wb", 0, Filter), nullptr);
    EXPECT_EQ(Str(file.path), "C:\\TAPES\\B.PX");
}

}  // namespace
