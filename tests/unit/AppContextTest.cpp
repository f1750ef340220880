/*
 * Checks how a module path is split into directory, name and settings file, how the help file's
 * path follows from it, and how dialog units become pixels. Path parts and base units are static
 * state of AppContext, so each test sets them before asking for a result.
 */
#include "framework/AppContext.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/ScaleDialogUnits.h"

namespace {

// Only the last dot after the last backslash starts the extension: PELLIX.OLD.EXE gives
// PELLIX.OLD, while the dot in MY.DIR leaves TOOL whole.
TEST(AppContext, ModulePathGivesDirectoryNameAndSettingsFile) {
    struct Case {
        const char* module;
        const char* directory;
        const char* name;
        const char* profile;
    } cases[] = {
        {"C:\\PELLIX\\PELLIX.EXE", "C:\\PELLIX\\", "PELLIX", "PELLIX.ini"},
        {"C:\\BIN\\PROGRAM", "C:\\BIN\\", "PROGRAM", "PROGRAM.ini"},
        {"C:\\MY.DIR\\TOOL", "C:\\MY.DIR\\", "TOOL", "TOOL.ini"},
        {"C:\\PELLIX\\PELLIX.OLD.EXE", "C:\\PELLIX\\", "PELLIX.OLD", "PELLIX.OLD.ini"},
        {"A:\\INSTALL.EXE", "A:\\", "INSTALL", "INSTALL.ini"},
    };
    for (const Case& c : cases) {
        AppContext::SetModulePath(c.module);
        EXPECT_STREQ(AppContext::ModuleDirectory.CStr(), c.directory) << c.module;
        EXPECT_STREQ(AppContext::ModuleName.CStr(), c.name) << c.module;
        EXPECT_STREQ(AppContext::ProfileFile.CStr(), c.profile) << c.module;
    }
}

TEST(AppContext, HelpFileReplacesTheModuleExtension) {
    AppContext::SetModulePath("C:\\PELLIX\\PELLIX.EXE");
    EXPECT_STREQ(AppContext::HelpFile().CStr(), "C:\\PELLIX\\PELLIX.chm");
    // A dot in the directory is not the module's extension.
    AppContext::SetModulePath("C:\\MY.DIR\\TOOL");
    EXPECT_STREQ(AppContext::HelpFile().CStr(), "C:\\MY.DIR\\TOOL.chm");
}

class ScaleDialogUnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppContext::baseUnitX = 8;
        AppContext::baseUnitY = 16;
    }
    // The static base units outlast the fixture, so they are put back to 0 here.
    void TearDown() override { AppContext::baseUnitX = AppContext::baseUnitY = 0; }
};

TEST_F(ScaleDialogUnitsTest, HorizontalForDivisorFourVerticalForAnyOther) {
    struct Case {
        int value, divisor, pixels;
    } cases[] = {
        {116, 4, 232}, {1, 4, 2}, {3, 4, 6},  // x 8 / 4
        {8, 8, 16},    {3, 8, 6}, {1, 8, 2},  // x 16 / 8
        {10, 2, 80},   {6, 3, 32},            // still the vertical unit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleDialogUnits(c.value, c.divisor), c.pixels) << c.value << "/" << c.divisor;
    }
}

// The product is cut to 16 bits before the division: 10000 x 8 = 80000 becomes 14464, then 3616.
// -1 x 16 becomes 65520 and gives 8190, where signed division would give -2.
TEST_F(ScaleDialogUnitsTest, UsesSixteenBitUnsignedArithmetic) {
    EXPECT_EQ(ScaleDialogUnits(10000, 4), (80000 - 65536) / 4);  // the product wraps
    EXPECT_EQ(ScaleDialogUnits(4096, 8), 0);                     // 65536 wraps to 0
    EXPECT_EQ(ScaleDialogUnits(-1, 8), (65536 - 16) / 8);        // divided unsigned
}

}  // namespace
