// Both programs as built: their resources, the calculator's main window made
// through the framework, and the installer's main dialog.
#include "tests/gui/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace harness;

namespace {

// A program file loaded for its resources only.
class Resources {
public:
    // Loading as a data file maps the resources without running any of the program's code. On
    // failure the handle is null, which is why the tests assert Module() before they read
    // anything.
    explicit Resources(const std::string& exeName)
        : module_(LoadLibraryExA(ProgramPath(exeName).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
    // A copy would free the same module a second time.
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources() {
        if (module_) FreeLibrary(module_);
    }
    HMODULE Module() const { return module_; }
    std::string String(UINT id) const {
        // Room for 260 characters and the terminator. An id without a string leaves the buffer
        // empty, so a missing string compares as "".
        char text[261] = "";
        LoadStringA(module_, id, text, sizeof text);
        return text;
    }

private:
    HMODULE module_;
};

TEST(FrameworkProgram, CalculatorCarriesItsIconAndStrings) {
    Resources pellix("pellix.exe");
    ASSERT_NE(pellix.Module(), nullptr);
    EXPECT_NE(FindResourceA(pellix.Module(), "APP_ICON", RT_GROUP_ICON), nullptr);
    EXPECT_EQ(pellix.String(1), "Pellix");
    EXPECT_EQ(pellix.String(2), "Vantor's Pellix");
    EXPECT_EQ(pellix.String(3), "px");
}

TEST(FrameworkProgram, InstallerCarriesItsIconAndStrings) {
    Resources install("install.exe");
    ASSERT_NE(install.Module(), nullptr);
    EXPECT_NE(FindResourceA(install.Module(), "PELLIX", RT_GROUP_ICON), nullptr);
    const std::vector<std::pair<UINT, std::string>> strings = {
        {1, "Install"}, {2, "Install Vantor's Pellix"}, {3, "px"},
        {4, "Pellix"},  {17, "pellix"},                 {18, "Vantor's Pellix"},
    };
    // The id is added to the message because the line is the same for all six strings.
    for (const auto& [id, text] : strings) EXPECT_EQ(install.String(id), text) << id;
}

TEST(FrameworkProgram, CalculatorOpensItsMainWindowThroughTheFramework) {
    Program pellix;
    ASSERT_TRUE(pellix.Start(ProgramPath("pellix.exe")));
    HWND main = WaitForWindow("Pellix", "Vantor's Pellix");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(IsWindowVisible(main));
    const LONG style = GetWindowLongA(main, GWL_STYLE);
    const LONG expected = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
    // Compared with the whole mask rather than with zero: WS_CAPTION alone is two bits, and a
    // non-zero result would accept any one of the styles.
    EXPECT_EQ(style & expected, expected);
    // Needs its own check, as the mask above hides bits that are not expected.
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0);
    Screenshot("framework-pellix-main-window");  // shows the class icon "APP_ICON" in the caption

    // Posted so that the driver does not wait inside the call while the program shuts down; the
    // exit code is read only after the process has ended.
    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(pellix.WaitForExit());
    EXPECT_EQ(pellix.ExitCode(), 0u);
}

TEST(FrameworkProgram, InstallerShowsItsMainDialogAndEndsWithExit) {
    Program install;
    ASSERT_TRUE(install.Start(ProgramPath("install.exe")));
    HWND dialog = WaitForDialog(install.Id());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(dialog), "Vantor's Pellix Installation");
    Screenshot("framework-install-main-dialog");

    // The main dialog's exit button has the id IDCANCEL; leaving this way still counts as success,
    // exit code 0.
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(install.WaitForExit());
    EXPECT_EQ(install.ExitCode(), 0u);
}

}  // namespace
