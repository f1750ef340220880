/*
 * Starts the program, finds its main window, posts WM_CLOSE to it and expects the process to end
 * by itself with exit code 0.
 */
#include "tests/gui/Harness.h"

#include <gtest/gtest.h>

using namespace harness;

TEST(Startup, MainWindowIsFoundByClassAndTitleAndClosesWithExitCodeZero) {
    Program pellix;
    ASSERT_TRUE(pellix.Start(ProgramPath("pellix.exe")));
    HWND main = WaitForWindow("Pellix", "Vantor's Pellix");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(IsWindowVisible(main));
    Screenshot("startup-main-window");

    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(pellix.WaitForExit());
    EXPECT_EQ(pellix.ExitCode(), 0u);
}
