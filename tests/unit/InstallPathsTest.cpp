#include "installer/InstallPaths.h"

#include <gtest/gtest.h>

TEST(InstallPaths, TheInstallersDirectoryKeepsTheBackslashOnlyAtARoot) {
    EXPECT_EQ(InstallerDirectory("A:\\INSTALL.EXE"), "A:\\");
    EXPECT_EQ(InstallerDirectory("C:\\SETUP\\INSTALL.EXE"), "C:\\SETUP");
    EXPECT_EQ(InstallerDirectory("\\\\SERVER\\DISK\\INSTALL.EXE"), "\\\\SERVER\\DISK");
    EXPECT_EQ(InstallerDirectory("INSTALL.EXE"), "");
}

TEST(InstallPaths, JoiningAddsOneBackslash) {
    EXPECT_EQ(JoinPath("C:\\Pellix", "pellix.ini"), "C:\\Pellix\\pellix.ini");
    EXPECT_EQ(JoinPath("A:\\", "PACKING.LST"), "A:\\PACKING.LST");
    EXPECT_EQ(JoinPath("", "pellix.ini"), "pellix.ini");
}
