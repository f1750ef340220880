/*
 * Checks how the installer splits, joins and compares DOS paths; InstallerDirectory and JoinPath
 * fit together, as the first keeps the backslash of a root and the second adds one only where it
 * is missing.
 */
#include "installer/InstallPaths.h"

#include <gtest/gtest.h>

TEST(InstallPaths, TheInstallersDirectoryKeepsTheBackslashOnlyAtARoot) {
    EXPECT_EQ(InstallerDirectory("A:\\INSTALL.EXE"), "A:\\");
    EXPECT_EQ(InstallerDirectory("C:\\SETUP\\INSTALL.EXE"), "C:\\SETUP");
    EXPECT_EQ(InstallerDirectory("\\\\SERVER\\DISK\\INSTALL.EXE"), "\\\\SERVER\\DISK");
    // A bare file name has no directory; JoinPath turns that empty result back into the bare name.
    EXPECT_EQ(InstallerDirectory("INSTALL.EXE"), "");
}

TEST(InstallPaths, JoiningAddsOneBackslash) {
    EXPECT_EQ(JoinPath("C:\\Pellix", "pellix.ini"), "C:\\Pellix\\pellix.ini");
    EXPECT_EQ(JoinPath("A:\\", "PACKING.LST"), "A:\\PACKING.LST");
    EXPECT_EQ(JoinPath("", "pellix.ini"), "pellix.ini");
}

// "A:\" and "A:" differ although a trailing backslash is otherwise ignored: without it, DOS takes
// the current directory of the drive.
TEST(InstallPaths, SameDirectoryIgnoresCaseSeparatorsAndATrailingBackslash) {
    struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {{"C:\\PellixDisk", "c:\\pellixdisk", true}, {"C:\\Pellix\\", "C:\\Pellix", true},
                 {"c:/pellix", "C:\\PELLIX", true},         {"A:\\", "a:\\", true},
                 {"A:\\", "A:", false},                     {"C:\\Pellix", "C:\\Pellix2", false},
                 {"C:\\Pellix", "D:\\Pellix", false}};
    for (const auto& c : cases) EXPECT_EQ(SameDirectory(c.a, c.b), c.same) << c.a << " | " << c.b;
}
