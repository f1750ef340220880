/*
 * Drives the Tape Configuration dialog of a running calculator through its control ids and checks
 * what it shows and what the tape does afterwards. Each test opens the dialog, reads or changes
 * controls, leaves by OK or Cancel and waits for the dialog to go before it looks at the tape or
 * opens the dialog again. Messages that the fixture sends itself carry a timeout, so a window that
 * stops answering leads to a failed check instead of an endless wait.
 */
#include "tests/gui/CalculatorSession.h"

#include <gtest/gtest.h>

#include <string>

using namespace calculator;

namespace {

class TapeConfiguration : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(calc.Start()); }

    HWND Open() {
        // Posted, because the dialog runs a modal loop: a sent command would return only after the
        // dialog had closed, and the test could not drive it.
        harness::PostCommand(calc.Main(), 211);
        HWND dialog = harness::WaitForDialog(calc.ProcessId());
        if (dialog) harness::Sync(dialog);
        return dialog;
    }
    bool Checked(HWND dialog, int id) const {
        // A query that times out leaves 0 here, which reads as unchecked.
        DWORD_PTR state = 0;
        SendMessageTimeoutA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0, SMTO_NORMAL, harness::Patience, &state);
        return state == BST_CHECKED;
    }
    void SetLines(HWND dialog, const char* text) const {
        DWORD_PTR done = 0;
        SendMessageTimeoutA(GetDlgItem(dialog, 101), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                            harness::Patience, &done);
    }
    void Click(HWND dialog, int id) const {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(GetDlgItem(dialog, id), BM_CLICK, 0, 0, SMTO_NORMAL, harness::Patience, &result);
    }
    // The message box the dialog shows over itself, or 0.
    HWND BoxOver(HWND dialog) const {
        // The dialog has the class #32770 too, so it is left out by handle, and the owner test
        // keeps out boxes that belong to another window. Stays null when the wait runs out.
        HWND box = nullptr;
        harness::WaitUntil([&] {
            for (HWND window : harness::WindowsOfProcess(calc.ProcessId(), "#32770"))
                if (window != dialog && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == dialog)
                    box = window;
            return box != nullptr;
        });
        return box;
    }
    // The most lines the dialog's label offers ("# of Lines (1-N):").
    int MostLines(HWND dialog) const {
        const std::string label = harness::ControlText(dialog, 102);
        // In "# of &Lines (1-40):" the number starts after the dash and atoi stops at the bracket,
        // giving 40. A label without a dash gives 0.
        const std::size_t dash = label.find('-');
        return dash == std::string::npos ? 0 : std::atoi(label.c_str() + dash + 1);
    }
    int VisibleLines() const {
        HWND list = calc.TapeList();
        if (!list) return 0;
        RECT client{};
        GetClientRect(list, &client);
        // A tape line is DialogY(8) high; the division drops a partly visible line.
        return client.bottom / DialogY(8);
    }

    Session calc;
};

}  // namespace

TEST_F(TapeConfiguration, ShowsTheTapesSettings) {
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(harness::WindowText(dialog), "Tape Configuration");
    EXPECT_EQ(harness::ControlText(dialog, 101), "8");
    // The limit is taken from this same label, so this line checks only the wording around it; the
    // next one checks its size.
    EXPECT_EQ(harness::ControlText(dialog, 102), "# of &Lines (1-" + std::to_string(MostLines(dialog)) + "):");
    EXPECT_GE(MostLines(dialog), 25) << "the screen has room for the old limit";
    EXPECT_EQ(harness::ControlText(dialog, 103), "Sho&w List?");
    EXPECT_TRUE(Checked(dialog, 103));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 101)));
    EXPECT_FALSE(Checked(dialog, 105));
    EXPECT_FALSE(Checked(dialog, 106));
    EXPECT_TRUE(Checked(dialog, 107)) << "ask about saving";
    harness::Screenshot("tape-configuration");
    harness::PressButton(dialog, IDCANCEL);
    EXPECT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
}

// The range is what the screen has room for, and the box names it.
TEST_F(TapeConfiguration, RefusesLineCountsOutsideTheRangeAndStaysOpen) {
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const std::string most = std::to_string(MostLines(dialog));
    // One past the limit, zero, a negative, no number at all, and 65537, which would become 1 and
    // pass if it were cut to 16 bits. WM_SETTEXT is not held to an edit control's text limit, so
    // the long values reach the field whole.
    for (const std::string& refused : {std::to_string(MostLines(dialog) + 1), std::string("0"), std::string("-3"),
                                      std::string("abc"), std::string("65537")}) {
        SetLines(dialog, refused.c_str());
        harness::PressButton(dialog, IDOK);
        HWND box = BoxOver(dialog);
        ASSERT_NE(box, nullptr) << refused;
        EXPECT_EQ(harness::ReadBox(box).text, "Number lines must be between 1 and " + most + "!") << refused;
        harness::PressButton(box, IDOK);
        // Gone before the next one is looked for.
        harness::WaitUntil([&] { return !IsWindowVisible(box); });
        harness::Sync(dialog);
        EXPECT_TRUE(IsWindowVisible(dialog)) << refused;
    }
    SetLines(dialog, "25");
    harness::PressButton(dialog, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
    harness::Sync(calc.Main());
    EXPECT_EQ(VisibleLines(), 25);
    harness::Screenshot("tape-configuration-25-lines");
}

TEST_F(TapeConfiguration, HidingTheListDisablesTheCountAndOkHidesTheTape) {
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Click(dialog, 103);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 101)));
    // Chosen here so that the reopened dialog can show that OK kept it.
    Click(dialog, 106);
    harness::PressButton(dialog, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
    // The dialog is hidden before its modal loop ends and the window takes
    // the settings, so the tape is waited for.
    EXPECT_TRUE(harness::WaitUntil([this] { return calc.TapeList() == nullptr; }));

    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Checked(dialog, 103));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 101)));
    EXPECT_TRUE(Checked(dialog, 106)) << "ignore the tape";
    // Cancel changes nothing, whatever was touched.
    Click(dialog, 103);
    // Both touched controls must fall back: the tape stays hidden, and 106 is still the checked
    // one when the dialog opens a third time.
    Click(dialog, 105);
    harness::PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
    EXPECT_EQ(calc.TapeList(), nullptr);
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Checked(dialog, 106));
    harness::PressButton(dialog, IDCANCEL);
}

TEST_F(TapeConfiguration, ALinesFieldTakesTwoDigits) {
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(harness::SetClipboardText(std::string(35108, '9')));
    HWND field = GetDlgItem(dialog, 101);
    DWORD_PTR done = 0;
    // Selects everything, so that the paste replaces the 8 already there; otherwise that digit
    // would use up one of the two places.
    SendMessageTimeoutA(field, EM_SETSEL, 0, -1, SMTO_NORMAL, harness::Patience, &done);
    // Unlike WM_SETTEXT, a paste obeys the edit control's text limit, so this is the way to test
    // it.
    SendMessageTimeoutA(field, WM_PASTE, 0, 0, SMTO_NORMAL, harness::Patience, &done);
    EXPECT_EQ(harness::ControlText(dialog, 101), "99");
    Click(dialog, IDCANCEL);
    EXPECT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
}
