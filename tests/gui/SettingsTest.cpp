// The calculator's settings file: read at start-up, written by Save Settings
// (and a few keys at once), with every key and default.
#include "tests/gui/PellixDriver.h"

using namespace harness;
using namespace pellix_test;

namespace {

// Each test writes or removes the settings file before it calls Start, because the calculator
// reads the file only as it starts. Changing the file under a running calculator would test
// nothing.
class Settings : public ::testing::Test {
protected:
    // Also runs after a failed ASSERT, so the next test meets neither a calculator still running
    // nor the settings of this one.
    void TearDown() override {
        if (pellix.program.Running()) pellix.Close();
        RemoveFile(SettingsFile());
    }

    void SaveSettings() const { pellix.PostChar(23); }  // Ctrl+W

    Pellix pellix;
};

TEST_F(Settings, SaveSettingsWritesEveryKeyInOrderWithTheDefaultsOfAFirstStart) {
    RemoveFile(SettingsFile());
    // With no file there is no Tips=0 to hold back the tip of the day, so this start shows one,
    // unlike those of the other tests.
    ASSERT_TRUE(pellix.Start("", true));
    SaveSettings();

    // The tip of the day has stored the tip it showed; Save Settings the rest.
    std::string file = ReadFile(SettingsFile());
    const std::size_t tip = file.find("Current Tip=");
    // Cuts the whole line with its line end. If "Current Tip=3" starts at 10, the line end is
    // found at 23, and 23 + 2 - 10 = 15 characters go.
    if (tip != std::string::npos) file.erase(tip, file.find("\r\n", tip) + 2 - tip);
    // Comparing the whole text makes a missing, added or moved key fail. A new setting must be
    // added here at its place in the order.
    EXPECT_EQ(file,
              "[Pellix]\r\nLeft=15\r\nTop=15\r\nOnTop=0\r\nSyntax=261\r\nRedNegs=1\r\nDecimals=-1\r\nUnits=241\r\n"
              "History=1\r\nHistLines=8\r\nExit Style=2\r\nShow Notes=1\r\nStatistics=1\r\nMemory=1\r\nAutoDec=0\r\n"
              "Finance=1\r\nFunctions=1\r\nTrig=1\r\nNumpad=1\r\n");
}

TEST_F(Settings, StoredSettingsApplyAtStartAndAreSavedAgainUnchanged) {
    // Most values differ from the defaults of a first start, so a key that is ignored at start
    // shows up in the checks below.
    const std::map<std::string, std::string> stored{
        {"Left", "-20"},  {"Top", "40"},        {"OnTop", "1"},      {"Tips", "0"},        {"Syntax", "263"},
        {"Units", "241"}, {"Decimals", "-1"},   {"RedNegs", "0"},    {"History", "1"},     {"HistLines", "3"},
        {"Exit Style", "1"}, {"Statistics", "0"}, {"Memory", "0"},   {"AutoDec", "1"},     {"Finance", "0"},
        {"Functions", "1"}, {"Trig", "0"},      {"Numpad", "1"}};
    WriteSettings(stored);
    ASSERT_TRUE(pellix.Start());
    // Once the program has handled what its start posted, a tip would already
    // show: a short look suffices.
    pellix.Settle();
    EXPECT_FALSE(WaitForDialog(pellix.program.Id(), 1000)) << "no tip of the day";
    Screenshot("settings-stored");

    const RECT frame = pellix.Frame();
    EXPECT_EQ(frame.left, -20);
    EXPECT_EQ(frame.top, 40);
    EXPECT_TRUE(GetWindowLongA(pellix.main, GWL_EXSTYLE) & WS_EX_TOPMOST);
    const ProgramProbe& menu = *pellix.probe;
    for (UINT command : {IDM_SYNTAX_RPN, IDM_DECIMALS_NEEDED, IDM_TAPE_CONFIG, IDM_FUNCTIONS, IDM_NUMPAD,
                         IDM_AUTO_DECIMAL, IDM_ALWAYS_ON_TOP})
        EXPECT_TRUE(menu.Checked(command)) << command;
    for (UINT command : {IDM_SYNTAX_CALC, IDM_NEGATIVES_RED, IDM_TIPS, IDM_STATISTICS, IDM_MEMORY, IDM_FINANCE,
                         IDM_TRIGONOMETRY})
        EXPECT_FALSE(menu.Checked(command)) << command;
    RECT list{};
    GetClientRect(pellix.TapeList(), &list);
    // A client rectangle starts at 0, so its bottom is the height: the 3 lines of HistLines, each
    // 8 vertical dialog units high.
    EXPECT_EQ(list.bottom, 3 * UnitsY(8));
    EXPECT_EQ(pellix.Panel(1000), nullptr);
    EXPECT_NE(pellix.Panel(114), nullptr);

    SaveSettings();
    for (const auto& key : stored) {
        // Save Settings does not write Tips, as the file expected in the first test shows.
        if (key.first != "Tips") {
            EXPECT_EQ(StoredSetting(key.first.c_str()), key.second) << key.first;
        }
    }
}

TEST_F(Settings, ValuesNoMenuOffersStartAsTheirDefaults) {
    WriteSettings({{"Tips", "0"}, {"Decimals", "7"}, {"Syntax", "999"}, {"Units", "5"}, {"HistLines", "0"},
                   {"Exit Style", "9"}, {"Left", "5000"}, {"Top", "-3000"}});
    ASSERT_TRUE(pellix.Start());
    EXPECT_EQ(pellix.Frame().left, 15) << "a window no monitor shows starts at the default place";
    EXPECT_EQ(pellix.Frame().top, 15);

    EXPECT_TRUE(pellix.probe->Checked(IDM_DECIMALS_NEEDED));
    EXPECT_FALSE(pellix.probe->Checked(IDM_AUTO_DECIMAL));  // the item a 7 would have reached
    EXPECT_TRUE(pellix.probe->Checked(IDM_SYNTAX_CALC));
    // Shows the defaults at work and not just ticked in the menu: the keys are taken in the
    // calculator syntax, and the quotient gets the two decimals it needs.
    pellix.Type("1/4=");
    EXPECT_EQ(pellix.Entry(), "0.25");
    SaveSettings();
    // The replaced values are saved, so the bad ones are gone from the file at the next start.
    EXPECT_EQ(StoredSetting("Decimals"), "-1");
    EXPECT_EQ(StoredSetting("Syntax"), "261");
    EXPECT_EQ(StoredSetting("Units"), "241");
    EXPECT_EQ(StoredSetting("HistLines"), "8");
    EXPECT_EQ(StoredSetting("Exit Style"), "2");
}

TEST_F(Settings, TheWindowOpensWhereItWasSaved) {
    WriteSettings({{"Tips", "0"}});
    ASSERT_TRUE(pellix.Start());
    SetWindowPos(pellix.main, nullptr, -20, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SaveSettings();
    ASSERT_TRUE(pellix.Close());

    // The same driver object starts a second process, which can know the place only from the file.
    ASSERT_TRUE(pellix.Start());
    EXPECT_EQ(pellix.Frame().left, -20);
    EXPECT_EQ(pellix.Frame().top, 40);

    // A minimized window saves the place it is restored to.
    ShowWindow(pellix.main, SW_MINIMIZE);
    Sync(pellix.main);
    pellix.Command(IDM_SAVE_SETTINGS);
    // Windows parks a minimized window far off the screen, so saving its current rectangle would
    // store a place that no monitor shows.
    EXPECT_EQ(StoredSetting("Left"), "-20");
    EXPECT_EQ(StoredSetting("Top"), "40");
}

TEST_F(Settings, TipsIsWrittenAtOnceAndRedNegativesOnlyBySaveSettings) {
    WriteSettings({{"Tips", "0"}});
    ASSERT_TRUE(pellix.Start());

    pellix.Command(IDM_TIPS);
    EXPECT_EQ(StoredSetting("Tips"), "1");
    pellix.Command(IDM_NEGATIVES_RED);
    // The file began with Tips alone, so the key is still missing although the running program has
    // changed the setting.
    EXPECT_EQ(StoredSetting("RedNegs"), "");
    SaveSettings();
    EXPECT_EQ(StoredSetting("RedNegs"), "0");
    EXPECT_EQ(StoredSetting("Tips"), "1");
}

TEST_F(Settings, ATapeDraggedAwayIsSavedHiddenWithItsLastLineCount) {
    WriteSettings({{"Tips", "0"}, {"HistLines", "5"}});
    ASSERT_TRUE(pellix.Start());
    const RECT frame = pellix.Frame();
    const int width = frame.right - frame.left;
    // One line height more takes the tape from the stored 5 lines to 6, which tells the last count
    // shown from the count read at start.
    SetWindowPos(pellix.main, nullptr, 0, 0, width, frame.bottom - frame.top + UnitsY(8), SWP_NOMOVE | SWP_NOZORDER);
    Sync(pellix.main);
    // A window 50 pixels high has no room for the tape, so its list goes away.
    SetWindowPos(pellix.main, nullptr, 0, 0, width, 50, SWP_NOMOVE | SWP_NOZORDER);
    Sync(pellix.main);
    ASSERT_EQ(pellix.TapeList(), nullptr);

    SaveSettings();
    EXPECT_EQ(StoredSetting("History"), "0");
    // The 6 lines from before the tape vanished, neither 0 nor the 5 of the file, so that showing
    // the tape again can bring back its size.
    EXPECT_EQ(StoredSetting("HistLines"), "6");
}

}  // namespace
