/*
 * Turns packing-list lines into the names an un-install would delete and compares them in order.
 * The parsed entries go to UninstallFiles as one list, because duplicates show only across lines.
 */
#include "installer/UninstallFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The names the un-install deletes for these list lines, refused ones marked "!".
std::vector<std::string> Deleted(const std::vector<const char*>& lines) {
    std::vector<PackingEntry> listed;
    for (const char* line : lines) listed.push_back(ParsePackingLine(line));
    std::vector<std::string> names;
    for (const PackingEntry& file : UninstallFiles(listed)) {
        names.push_back(file.kind == PackingEntry::Kind::Invalid ? "!" + file.name : file.name);
    }
    return names;
}

using Names = std::vector<std::string>;
}  // namespace

TEST(UninstallFiles, EachInstalledFileIsDeletedOnce) {
    // Both builds become one pellix.exe at the place of the first, so five lines give four names.
    EXPECT_EQ(Deleted({"1 INSTALL.EXE", "1 pellix._16", "1 pellix._32", "0 pellix.tip", "1 PACKING.LST"}),
              (Names{"INSTALL.EXE", "pellix.exe", "pellix.tip", "PACKING.LST"}));
    // Either order of the builds, and names differing in case only.
    EXPECT_EQ(Deleted({"1 PELLIX._32", "1 pellix._16", "1 Pellix.Exe"}), (Names{"PELLIX.exe"}));
}

TEST(UninstallFiles, AnExecutableListedOnlyAs32BitIsDeleted) {
    EXPECT_EQ(Deleted({"1 INSTALL.EXE", "1 PACKING.LST", "1 pellix._32", "0 pellix.tip"}),
              (Names{"INSTALL.EXE", "PACKING.LST", "pellix.exe", "pellix.tip"}));
}

TEST(UninstallFiles, RefusedLinesStayInOrderAndBlankLinesGo) {
    // A refused entry keeps its name and place but comes back as Invalid, while the empty line
    // yields no entry.
    EXPECT_EQ(Deleted({"1 pellix.tip", "", "0 ..\\boot.ini", "1 C:\\AUTOEXEC.BAT", "0 pellix._32"}),
              (Names{"pellix.tip", "!..\\boot.ini", "!C:\\AUTOEXEC.BAT", "pellix.exe"}));
}
