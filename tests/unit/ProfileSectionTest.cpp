/*
 * Checks a profile section held in memory against the answers expected from the Windows profile
 * functions. Section loads a block of NUL-ended "key=value" lines by pointer and length, and the
 * tests then read, write or remove keys in that copy. Answers tells whether the section can reply
 * for a key itself, so a caller should ask it before relying on a read.
 */
#include "app/ProfileSection.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// A section block as GetPrivateProfileSection writes it.
ProfileSection Section(const std::string& lines) {
    ProfileSection section;
    section.Assign(lines.data(), lines.size());
    return section;
}

// The lines, each ended by a NUL.
std::string Block(std::initializer_list<const char*> lines) {
    std::string block;
    // The NUL is added as a character of its own, since appending the C string alone would stop
    // before its terminator.
    for (const char* line : lines) block += std::string(line) + '\0';
    return block;
}

const std::string Stored = Block({"Syntax=262", "Decimals=-1", " Left = 40 ", "Last Dir=\"C:\\TAPES\"", "Empty=",
                                  "Dir=C:\\TAPES",
                                  "Tips=1x", "NoValue", "tips=0", "Quote='", "Big=4294967297", "Spaced=\" 7 \""});

TEST(ProfileSection, ReadsKeysAsTheProfileFunctionsDo) {
    const ProfileSection section = Section(Stored);
    // Keys match in any case and the first of equal keys wins, so "Tips=1x" gives 1 and "tips=0"
    // is ignored. Big is 2^32 + 1 and wraps to 1.
    struct {
        const char* key;
        int defaultValue;
        int value;
    } ints[] = {{"Syntax", 261, 262}, {"SYNTAX", 261, 262}, {"Decimals", 2, -1}, {"Left", 0, 40},
                {"Tips", 1, 1},       {"Empty", 7, 7},      {"NoValue", 5, 5},   {"Missing", 9, 9},
                {"Big", 0, 1}};
    for (const auto& c : ints) EXPECT_EQ(section.ReadInt(c.key, c.defaultValue), c.value) << c.key;

    // The size includes room for the terminator: 5 leaves four characters, "C:\T". An empty value
    // is returned as it is, although ReadInt gives the default for it; a returned default loses
    // its trailing spaces.
    struct {
        const char* key;
        const char* defaultValue;
        std::size_t size;
        const char* text;
    } strings[] = {{"Dir", "", 261, "C:\\TAPES"}, {"Dir", "", 5, "C:\\T"},       {"Left", "", 10, "40"},
                   {"Empty", "x", 10, ""},        {"Missing", "def  ", 10, "def"}, {"Missing", nullptr, 10, ""},
                   {"Syntax", "", 0, ""},         {"NoValue", "d", 10, "d"}};
    for (const auto& c : strings)
        EXPECT_EQ(section.ReadString(c.key, c.defaultValue, c.size), c.text) << c.key << " in " << c.size;

    // Quoted values are left to the profile functions.
    for (const char* key : {"Last Dir", "Quote", "Spaced"}) EXPECT_FALSE(section.Answers(key)) << key;
    // A missing key counts as answered, because the default is then the right reply.
    for (const char* key : {"Syntax", "Empty", "Missing", "NoValue"}) EXPECT_TRUE(section.Answers(key)) << key;
}

TEST(ProfileSection, WritesReplaceAddAndRemoveKeys) {
    ProfileSection section = Section(Stored);
    section.Write("syntax", "263");
    section.Write("Units", " 2423 ");
    // A null value removes the key, so the read below gives the default 2 and not the stored -1.
    section.Write("Decimals", nullptr);
    EXPECT_EQ(section.ReadInt("Syntax", 0), 263);
    EXPECT_EQ(section.ReadInt("Units", 241), 2423);
    EXPECT_EQ(section.ReadInt("Decimals", 2), 2);
    EXPECT_EQ(section.ReadInt("Tips", 0), 1);  // the first of equal keys still counts
}

TEST(ProfileSection, AnEmptyOrUnendedBlockIsReadUpToItsLength) {
    EXPECT_EQ(Section("").ReadInt("Syntax", 261), 261);
    const std::string unended = "Syntax=263";  // no NUL: read to the length given
    EXPECT_EQ(Section(unended).ReadInt("Syntax", 261), 263);
}

}  // namespace
