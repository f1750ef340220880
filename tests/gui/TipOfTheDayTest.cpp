/*
 * Starts the program with chosen tip settings, drives its start-up dialog through control ids and
 * compares the text shown with the tip file, which the tests read themselves through the profile
 * API. After a button press the stored settings are read back as well, so the dialog and
 * pellix.ini have to agree. The missing-file test changes the program's own folder and has to put
 * it back.
 */
#include "tests/gui/CalculatorSession.h"
#include "tests/gui/ProgramProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace calculator;

namespace {

std::string TipFile() { return harness::ProgramPath("pellix.tip"); }

// A number without an entry reads as an empty string, which is how the first test finds a gap in
// the numbering.
std::string TipText(int number) {
    char text[1000] = {};
    GetPrivateProfileStringA("Pellix", std::to_string(number).c_str(), "", text, sizeof text, TipFile().c_str());
    return text;
}

// A file name without a path makes Windows look in its own directory. The default "(none)" tells a
// missing key from an empty value.
std::string Setting(const char* key) {
    char text[64] = {};
    GetPrivateProfileStringA("Pellix", key, "(none)", text, sizeof text, "pellix.ini");
    return text;
}

class TipOfTheDay : public ::testing::Test {
protected:
    // Starts with the tip of the day on, the last tip shown being `lastTip`.
    HWND StartWithTips(const char* lastTip) {
        // Null stands for a failed start as well as for no dialog, so callers check the result
        // before using it.
        if (!calc.Start({{"Tips", "1"}, {"Current Tip", lastTip}})) return nullptr;
        HWND dialog = harness::WaitForDialog(calc.ProcessId());
        if (dialog) harness::Sync(dialog);
        return dialog;
    }
    void Press(HWND dialog, int id) const { harness::PressButtonAndWait(dialog, id); }

    Session calc;
};

}  // namespace

TEST_F(TipOfTheDay, TheTipFileBesideTheProgramHoldsNumberedTips) {
    const int count = static_cast<int>(GetPrivateProfileIntA("Pellix", "Number", 0, TipFile().c_str()));
    ASSERT_GT(count, 1);
    for (int tip = 1; tip <= count; ++tip) {
        EXPECT_FALSE(TipText(tip).empty()) << tip;
        EXPECT_LT(TipText(tip).size(), 1000u) << tip;
    }
}

TEST_F(TipOfTheDay, OpensAfterTheLastTipShownAndStepsRoundTheTips) {
    const int count = static_cast<int>(GetPrivateProfileIntA("Pellix", "Number", 0, TipFile().c_str()));
    HWND dialog = StartWithTips(std::to_string(count).c_str());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(harness::WindowText(dialog), "Tip of the Day");
    EXPECT_EQ(harness::ControlText(dialog, 150), TipText(1)) << "after the last tip comes the first";
    EXPECT_EQ(Setting("Current Tip"), "1");
    harness::Screenshot("tip-of-the-day");

    // Prev from tip 1 wraps to the last tip; the two Next presses then go from there to 1 and on
    // to 2.
    Press(dialog, 102);  // Prev
    EXPECT_EQ(harness::ControlText(dialog, 150), TipText(count));
    EXPECT_EQ(Setting("Current Tip"), std::to_string(count));
    Press(dialog, 101);  // Next
    Press(dialog, 101);
    EXPECT_EQ(harness::ControlText(dialog, 150), TipText(2));
    EXPECT_EQ(Setting("Current Tip"), "2");

    // Esc leaves the start-up display on.
    Press(dialog, IDCANCEL);
    ASSERT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
    EXPECT_EQ(Setting("Tips"), "1");
}

TEST_F(TipOfTheDay, OkWithTheBoxClearedSwitchesTheStartUpDisplayOff) {
    HWND dialog = StartWithTips("0");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(harness::ControlText(dialog, 150), TipText(1));
    DWORD_PTR result = 0;
    // The click toggles the box, and the timeout keeps a hung program from blocking the test.
    SendMessageTimeoutA(GetDlgItem(dialog, 103), BM_CLICK, 0, 0, SMTO_NORMAL, harness::Patience, &result);
    Press(dialog, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
    EXPECT_EQ(Setting("Tips"), "0");
}

TEST_F(TipOfTheDay, WithoutATipFileItSaysSo) {
    const std::string file = TipFile();
    const std::string aside = file + ".aside";
    ASSERT_TRUE(MoveFileA(file.c_str(), aside.c_str()));
    HWND dialog = StartWithTips("5");
    // A missing dialog becomes text here instead of an assertion, because an early return would
    // leave the tip file under its other name. The comparison waits until the file is back.
    const std::string shown = dialog ? harness::ControlText(dialog, 150) : "(no dialog)";
    calc.Close();
    MoveFileA(aside.c_str(), file.c_str());
    EXPECT_EQ(shown, "Tip not found!");
}
