// Help in the calculator with the Help Viewer setting 1: F1, the Help menu
// and the Help buttons of the tip of the day and the financial calculators
// open the HTML Help viewer inside the program, on the topic written for
// each; without the help file the program says which file it looked for.
#include "tests/gui/HelpViewer.h"
#include "tests/gui/PellixDriver.h"

using namespace harness;
using namespace pellix_test;

namespace {

// The program folder, without the file name.
std::string ProgramFolder() {
    const std::string program = ProgramPath("pellix.exe");
    return program.substr(0, program.rfind('\\'));
}

class Help : public StartedPellix {
protected:
    void SetUp() override {
        folder = std::make_unique<WorkingDirectory>(ProgramFolder());
        WriteSettings({{"Tips", "0"}, {"Exit Style", "1"}, {"Help Viewer", "1"}});
        ASSERT_TRUE(pellix.Start());
    }
    void TearDown() override {
        StartedPellix::TearDown();
        folder.reset();
    }

    // Waits for the help window, checks that it belongs to the calculator
    // and shows `entry` selected in its contents, then closes it.
    void ExpectTopic(const char* how, const std::string& entry, const char* screenshot = nullptr) {
        HWND help = WaitForHelpWindow(pellix.program.Id());
        ASSERT_NE(help, nullptr) << how;
        EXPECT_EQ(GetWindow(help, GW_OWNER), pellix.main) << how;
        std::string selected;
        EXPECT_TRUE(WaitUntil([&] { return (selected = SelectedContentsEntry(help)) == entry; }))
            << how << ": " << selected;
        if (screenshot) Screenshot(screenshot);
        EXPECT_TRUE(CloseHelpWindow(help)) << how;
    }

    std::unique_ptr<WorkingDirectory> folder;
};

TEST_F(Help, F1AndEachHelpMenuItemOpenTheirTopic) {
    pellix.Press({}, VK_F1, /*waitUntilHandled=*/false);
    ExpectTopic("F1", "The Main Window", "help-f1-main-window");
    const struct {
        WPARAM command;
        const char* entry;
    } items[] = {
        {IDM_HELP_STARTED, "Getting Started"},
        {IDM_HELP_TASKS, "Tasks"},
        {IDM_HELP_MENUS, "Menus"},
        {IDM_HELP_KEYBOARD, "Keyboard"},
    };
    for (const auto& item : items) {
        PostCommand(pellix.main, item.command);
        ExpectTopic(item.entry, item.entry);
    }
    EXPECT_TRUE(pellix.program.Running());
}

TEST_F(Help, EachDialogsHelpButtonOpensItsTopicAndTheDialogStays) {
    const struct {
        char key;  // 0: the tip of the day
        const char* entry;
    } dialogs[] = {
        {0, "Tip of the Day"},
        {'L', "Loan Calculator"},
        {'I', "Investment Calculator"},
        {'F', "Retirement Calculator"},
        {'N', "Inflation Calculator"},
    };
    for (const auto& d : dialogs) {
        if (d.key)
            PostMessageA(pellix.main, WM_CHAR, static_cast<WPARAM>(d.key), 1);
        else
            PostCommand(pellix.main, IDM_TIP_OF_THE_DAY);
        HWND dialog = WaitForDialog(pellix.program.Id());
        ASSERT_NE(dialog, nullptr) << d.entry;
        PressButton(dialog, d.key ? IDC_FIN_HELP : IDC_TIP_HELP);
        ExpectTopic(d.entry, d.entry, d.key == 'L' ? "help-loan-dialog" : nullptr);
        EXPECT_TRUE(IsWindowVisible(dialog)) << d.entry;
        PressButton(dialog, d.key ? IDCANCEL : IDOK);
        EXPECT_TRUE(WaitForNoDialog(pellix.program.Id())) << d.entry;
    }
}

TEST_F(Help, HelpStaysOpenWhenTheDialogThatAskedEndsAndClosesWithTheProgram) {
    PostMessageA(pellix.main, WM_CHAR, 'I', 1);
    HWND dialog = WaitForDialog(pellix.program.Id());
    ASSERT_NE(dialog, nullptr);
    PressButton(dialog, IDC_FIN_HELP);
    HWND help = WaitForHelpWindow(pellix.program.Id());
    ASSERT_NE(help, nullptr);
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitForNoDialog(pellix.program.Id()));
    EXPECT_TRUE(IsWindowVisible(help));
    EXPECT_TRUE(pellix.Close());
    EXPECT_FALSE(IsWindow(help));
}

TEST_F(Help, KeysTypedInTheHelpWindowStayThere) {
    pellix.Type("5+");
    ASSERT_EQ(pellix.LineCount(), 1);
    pellix.Press({}, VK_F1, /*waitUntilHandled=*/false);
    HWND help = WaitForHelpWindow(pellix.program.Id());
    ASSERT_NE(help, nullptr);
    SetForegroundWindow(help);
    std::vector<INPUT> keys(4);
    const WORD pressed[] = {VK_CONTROL, 'L', 'L', VK_CONTROL};  // Ctrl+L clears the tape in the calculator
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = pressed[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    ASSERT_TRUE(pellix.probe->SendInputAndWait(keys));
    pellix.Settle();
    EXPECT_EQ(pellix.LineCount(), 1) << "the tape is kept";
    EXPECT_TRUE(IsWindowVisible(help));
}

// A copy of the calculator in a folder of its own, without its help file
// and pages, with the Help Viewer setting of the test's parameter.
struct MissingCase {
    const char* viewer;
    const char* missing;  // the file the message names
};

class HelpFileMissing : public ::testing::TestWithParam<MissingCase> {
protected:
    void SetUp() override {
        char temp[MAX_PATH] = "";
        GetTempPathA(sizeof temp, temp);
        folder = std::string(temp) + "pellix-no-help";
        CreateDirectoryA(folder.c_str(), nullptr);
        ASSERT_TRUE(CopyFileA(ProgramPath("pellix.exe").c_str(), (folder + "\\pellix.exe").c_str(), FALSE));
        WriteSettings({{"Tips", "0"}, {"Exit Style", "1"}, {"Help Viewer", GetParam().viewer}});
        ASSERT_TRUE(pellix.Start("", false, folder + "\\pellix.exe"));
    }
    void TearDown() override {
        if (pellix.program.Running()) pellix.Close();
        RemoveFile(folder + "\\pellix.exe");
        RemoveDirectoryA(folder.c_str());
        RemoveFile(SettingsFile());
    }

    std::string folder;
    Pellix pellix;
};

TEST_P(HelpFileMissing, F1SaysWhichFileItLookedForAndShowsNothingElse) {
    pellix.Press({}, VK_F1, /*waitUntilHandled=*/false);
    HWND box = nullptr;
    const BoxInfo info = WaitForBox(pellix, &box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(info.text, std::string("Could not find the help ") + GetParam().missing + " '" + folder + "\\" +
                             (*GetParam().viewer == '1' ? "pellix.chm" : "pellix.hhp") +
                             "'. Installing the program again puts it back.");
    EXPECT_EQ(info.icon, "warning");
    EXPECT_EQ(info.owner, pellix.main);
    Screenshot(std::string("help-file-missing-viewer-") + GetParam().viewer);
    std::vector<HWND> shown;
    for (HWND window : WindowsOfProcess(pellix.program.Id()))
        if (IsWindowVisible(window)) shown.push_back(window);
    EXPECT_EQ(shown.size(), 2u) << "the calculator and its message";
    EXPECT_EQ(HelpWindowOf(pellix.program.Id()), nullptr);
    PressButton(box, IDOK);
    EXPECT_TRUE(WaitForNoDialog(pellix.program.Id()));
    EXPECT_TRUE(pellix.program.Running());
}

INSTANTIATE_TEST_SUITE_P(Viewer, HelpFileMissing,
                         ::testing::Values(MissingCase{"1", "file"}, MissingCase{"2", "page"}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) {
                             return std::string(*info.param.viewer == '1' ? "HtmlHelp" : "Browser");
                         });

}  // namespace
