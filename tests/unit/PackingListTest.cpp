/*
 * Checks how a packing list becomes entries and how the listed names map to installed ones.
 * ParsePackingLine turns one line into a kind, a required flag and a name; PackingListReader does
 * this for a whole stream, line by line, and ReadAll feeds it from a temporary file. A line that
 * cannot be used still gives an entry, marked Invalid, so that its flag and text remain available
 * for the message.
 */
#include "installer/PackingListReader.h"
#include "installer/PackingNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
using Kind = PackingEntry::Kind;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The entries a reader gives for `text` written to a temporary file.
std::vector<PackingEntry> ReadAll(const std::string& text) {
    // tmpfile opens in binary update mode, so the "\r\n" in the test text reaches the reader
    // unchanged. The file is declared before the reader and so outlives it.
    std::unique_ptr<std::FILE, CloseFile> file(std::tmpfile());
    std::fwrite(text.data(), 1, text.size(), file.get());
    // A stream needs repositioning between writing and reading; this also puts the reader at the
    // first byte.
    std::rewind(file.get());
    PackingListReader reader(file.get());
    std::vector<PackingEntry> entries;
    for (PackingEntry entry; reader.Next(entry);) entries.push_back(entry);
    return entries;
}
}  // namespace

TEST(PackingList, ReadsEachLineAsFlagAndName) {
    struct Case {
        const char* line;
        Kind kind;
        bool required;
        const char* name;
    };
    // Any nonzero number means required, so "12" counts like "1", while "-0" and "00" count as
    // zero. A number without a name is Invalid but keeps its flag, and the name then holds the
    // whole line, as for "0" and "1 ".
    const Case cases[] = {
        {"1 pellix._32", Kind::File, true, "pellix._32"},
        {"0 pellix.tip", Kind::File, false, "pellix.tip"},
        {" \t12  INSTALL.EXE  anything after", Kind::File, true, "INSTALL.EXE"},
        {"-0 a.txt", Kind::File, false, "a.txt"},
        {"00 a.txt", Kind::File, false, "a.txt"},
        // "%d %s" reads the name right after the digits.
        {"1pellix.exe", Kind::File, true, "pellix.exe"},
        {"", Kind::Blank, true, ""},
        {" \t ", Kind::Blank, true, ""},
        // No number: the list is damaged, so the line counts as required.
        {"pellix.exe", Kind::Invalid, true, "pellix.exe"},
        {"0", Kind::Invalid, false, "0"},
        {"1 ", Kind::Invalid, true, "1 "},
    };
    for (const Case& c : cases) {
        const PackingEntry entry = ParsePackingLine(c.line);
        EXPECT_EQ(entry.kind, c.kind) << c.line;
        EXPECT_EQ(entry.required, c.required) << c.line;
        EXPECT_EQ(entry.name, c.name) << c.line;
    }
}

TEST(PackingList, RefusesNamesThatLeaveTheDirectory) {
    // The literals with control characters are split because a hex escape takes every hex digit
    // after it: unsplit, "\x01b" would be the single character 0x1B.
    const char* const names[] = {
        "..\\pellix.exe", "..", ".", "a..b",         "sub\\pellix.exe", "\\pellix.exe", "/etc/passwd",
        "a/b",            "C:pellix.exe", "C:\\x.exe", "pellix.exe:stream", "\\\\server\\share\\x",
        "CON",            "nul.txt",      "Com1.ini",  "LPT9",         "a*b", "a?b", "a|b", "a\"b", "a<b", "a>b",
        "a\x01" "b",      "a\x7f" "b",
    };
    for (const char* name : names) {
        // Both flags are tried because a refused name must not change whether the entry is
        // required.
        for (const char* flag : {"0 ", "1 "}) {
            const PackingEntry entry = ParsePackingLine(std::string(flag) + name);
            EXPECT_EQ(entry.kind, Kind::Invalid) << name;
            EXPECT_EQ(entry.required, flag[0] == '1') << name;
        }
    }
    // Near misses of the refused names: COM10 has one digit too many for a device, "console" and
    // "Auxiliary" merely begin like one, and single dots are allowed where ".." is not.
    for (const char* name : {"pellix._16", "COM10", "console.txt", "a.b.c", "Auxiliary", "._x"}) {
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    }
}

TEST(PackingList, TheMessageQuotesTheRefusedNameReadably) {
    EXPECT_EQ(InvalidEntryMessage(ParsePackingLine("1 ..\\evil.exe")),
              "Invalid file name in packing list: '..\\evil.exe'");
    // The control character is shown as '?', while the colon that is also refused stays as it is.
    EXPECT_EQ(InvalidEntryMessage(ParsePackingLine("0 a\x01:b")), "Invalid file name in packing list: 'a?:b'");
    const PackingEntry longName = ParsePackingLine("1 C:" + std::string(100, 'x'));
    // The name has 102 characters; the first 60 are kept, "C:" and 58 of the x's, and "..." marks
    // the cut.
    EXPECT_EQ(longName.name, "C:" + std::string(58, 'x') + "...");
}

TEST(PackingList, ReaderTakesLinesUpToTheLimitWithEitherLineEnd) {
    // The flag and space take two characters, so this line is exactly PackingLineLimit long. It is
    // followed by "\r\n", which shows that the line end does not count towards the limit.
    const std::string longest = "1 " + std::string(PackingLineLimit - 2, 'a');
    const std::vector<PackingEntry> entries =
        ReadAll("1 INSTALL.EXE\r\n0 pellix.tip\n\n" + longest + "\r\n1 PACKING.LST");
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].name, "INSTALL.EXE");
    EXPECT_EQ(entries[1].name, "pellix.tip");
    EXPECT_EQ(entries[2].kind, Kind::Blank);
    EXPECT_EQ(entries[3].kind, Kind::File);
    EXPECT_EQ(entries[3].name.size(), PackingLineLimit - 2);
    // The last line has no line end and must still give an entry.
    EXPECT_EQ(entries[4].name, "PACKING.LST");
    EXPECT_TRUE(ReadAll("").empty());
}

TEST(PackingList, ALineTooLongIsOneRefusedEntryNotTwoNames) {
    // Read in pieces of the limit, the tail of this line would be a valid
    // line of its own naming a file outside the directory.
    const std::string padding(PackingLineLimit - 1, 'a');
    const std::vector<PackingEntry> entries =
        ReadAll("0 " + padding + "0 ..\\..\\WINDOWS\\win.ini\n" + "1 " + std::string(PackingLineLimit, 'b') +
                "\r\n1 pellix._32\n");
    // Three lines give three entries: the reader has to skip the rest of an overlong line before
    // going on, and the flag at its start still decides whether it is required.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, Kind::Invalid);
    EXPECT_FALSE(entries[0].required);
    EXPECT_EQ(entries[1].kind, Kind::Invalid);
    EXPECT_TRUE(entries[1].required);
    EXPECT_EQ(entries[2].name, "pellix._32");
}

TEST(PackingNames, BuildsAndCompressedExecutablesAreNamedAsInstalled) {
    struct Case {
        const char* name;
        const char* installed;
        bool skippedFor32, skippedFor16;
    };
    // Both builds install under the same name, pellix.exe, so one of them has to be skipped for
    // each system. "helper._x" belongs to neither build and is kept for both.
    const Case cases[] = {
        {"pellix._16", "pellix.exe", true, false},
        {"pellix._32", "pellix.exe", false, true},
        {"helper._x", "helper.exe", false, false},
        {"pellix.tip", "pellix.tip", false, false},
        {"INSTALL.EXE", "INSTALL.EXE", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstalledName(c.name), c.installed) << c.name;
        EXPECT_EQ(IsOtherBuild(c.name, true), c.skippedFor32) << c.name;
        EXPECT_EQ(IsOtherBuild(c.name, false), c.skippedFor16) << c.name;
    }
}
