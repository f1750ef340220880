/*
 * Checks adding, removing and finding a program on the load= or run= line of a profile's windows
 * section, using a profile held in memory. The last argument of each call picks the line: true for
 * load, false for run. An edit writes the whole new line back, and its StartupEdit result tells
 * whether that happened. Commas, spaces and semicolons all separate entries; an added entry is
 * joined with a comma.
 */
#include "installer/StartupLine.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/MemoryProfile.h"

namespace {
const char* const Program = "C:\\PELLIX\\pellix.exe";

// A profile whose [windows] load= line is `line`; writes land in [Windows].
struct StartupProfile : MemoryProfile {
    explicit StartupProfile(const std::string& line, const char* key = "load") {
        values[{"windows", key}] = line;
    }
    // A removal may write an empty line, so having written nothing needs a text of its own.
    std::string Written() const { return writes.empty() ? "<nothing>" : writes.back().value; }
};
}  // namespace

TEST(StartupLine, AddPutsThePathOnTheLineOnce) {
    struct Case {
        const char* line;
        const char* after;
    };
    const Case cases[] = {
        {"", "C:\\PELLIX\\pellix.exe"},
        {"notepad.exe", "notepad.exe,C:\\PELLIX\\pellix.exe"},
        // Already there: written back unchanged.
        {"notepad.exe,C:\\PELLIX\\pellix.exe", "notepad.exe,C:\\PELLIX\\pellix.exe"},
    };
    for (const Case& c : cases) {
        StartupProfile profile(c.line);
        EXPECT_EQ(AddToStartupLine(profile, Program, true), StartupEdit::Written) << c.line;
        ASSERT_EQ(profile.writes.size(), 1u) << c.line;
        EXPECT_EQ(profile.writes[0].section, "Windows");
        EXPECT_EQ(profile.writes[0].key, "load");
        EXPECT_EQ(profile.Written(), c.after) << c.line;
    }
}

TEST(StartupLine, RemoveTakesTheWholeEntryWithOneSeparator) {
    struct Case {
        const char* line;
        const char* after;
    };
    const Case cases[] = {
        {"notepad.exe,C:\\PELLIX\\pellix.exe,clock.exe", "notepad.exe,clock.exe"},
        {"notepad.exe C:\\PELLIX\\pellix.exe", "notepad.exe"},
        {"C:\\PELLIX\\pellix.exe", ""},
        {"C:\\PELLIX\\pellix.exe;clock.exe", "clock.exe"},
        {"clock.exe;C:\\PELLIX\\pellix.exe", "clock.exe"},
    };
    // The shortened path matches only the start of the entry, so the removal must run on to the
    // next separator or the line's end to take ".exe" too. In the first case one of the two commas
    // around the entry goes and the other keeps its neighbours apart.
    for (const Case& c : cases) {
        StartupProfile profile(c.line);
        // The un-install passes the path without ".exe".
        EXPECT_EQ(RemoveFromStartupLine(profile, "C:\\PELLIX\\pellix", true), StartupEdit::Written) << c.line;
        EXPECT_EQ(profile.Written(), c.after) << c.line;
    }
}

TEST(StartupLine, RemovingWhatIsNotThereWritesNothing) {
    for (const char* line : {"", "notepad.exe,clock.exe"}) {
        StartupProfile profile(line);
        EXPECT_EQ(RemoveFromStartupLine(profile, "C:\\PELLIX\\pellix", true), StartupEdit::NotFound) << line;
        EXPECT_TRUE(profile.writes.empty()) << line;
    }
}

TEST(StartupLine, FindsTheTextAnywhereOnTheLine) {
    StartupProfile profile("notepad.exe,D:\\TOOLS\\pellix.exe");
    EXPECT_TRUE(IsOnStartupLine(profile, "pellix", true));
    // Case must match: the line has pellix in small letters.
    EXPECT_FALSE(IsOnStartupLine(profile, "PELLIX", true));
    StartupProfile empty("");
    // An empty search text counts as not found, even on an empty line.
    EXPECT_FALSE(IsOnStartupLine(empty, "", true));
}

TEST(StartupLine, WithoutTheLoadLineTheRunLineIsEdited) {
    StartupProfile profile("clock.exe", "run");
    EXPECT_TRUE(IsOnStartupLine(profile, "clock", false));
    EXPECT_FALSE(IsOnStartupLine(profile, "clock", true));
    AddToStartupLine(profile, Program, false);
    ASSERT_EQ(profile.writes.size(), 1u);
    EXPECT_EQ(profile.writes[0].key, "run");
    EXPECT_EQ(profile.Written(), "clock.exe,C:\\PELLIX\\pellix.exe");
}

TEST(StartupLine, AnAddThatWouldPassTheBufferLeavesTheLineAlone) {
    // Program is 20 characters and the joining comma 1, so a line of StartupLineLimit - 21
    // characters grows to exactly the limit, which is still accepted. The added "b" would take it
    // one past.
    const std::string program = Program;
    // The longest line that still fits, and one character more.
    const std::string fits(StartupLineLimit - program.size() - 1, 'a');
    StartupProfile roomy(fits);
    EXPECT_EQ(AddToStartupLine(roomy, Program, true), StartupEdit::Written);
    EXPECT_EQ(roomy.Written().size(), StartupLineLimit);

    StartupProfile full(fits + "b");
    EXPECT_EQ(AddToStartupLine(full, Program, true), StartupEdit::TooLong);
    EXPECT_TRUE(full.writes.empty());
}

TEST(StartupLine, ALineLongerThanTheBufferIsNeverCut) {
    const std::string others(600, 'x');
    StartupProfile profile(others + "," + Program + ",clock.exe");
    EXPECT_EQ(RemoveFromStartupLine(profile, "C:\\PELLIX\\pellix", true), StartupEdit::Written);
    EXPECT_EQ(profile.Written(), others + ",clock.exe");

    // The path is already there, so nothing is added and the result is Written with the same text,
    // not TooLong.
    StartupProfile holding(others + "," + Program);
    EXPECT_EQ(AddToStartupLine(holding, Program, true), StartupEdit::Written);
    EXPECT_EQ(holding.Written(), others + "," + Program);
}

TEST(StartupLine, AFailedWriteIsReported) {
    StartupProfile profile("C:\\PELLIX\\pellix.exe");
    profile.refuseWrites = true;
    EXPECT_EQ(AddToStartupLine(profile, "D:\\other.exe", true), StartupEdit::WriteFailed);
    // The path has to be on the line here, since a removal that finds nothing returns NotFound
    // without writing.
    EXPECT_EQ(RemoveFromStartupLine(profile, "C:\\PELLIX\\pellix", true), StartupEdit::WriteFailed);
}
