// The main window's commands: typed keys, panel buttons, accelerators, menu
// commands with their check marks and graying, the demonstration's lock,
// the About box and help.
#include "tests/gui/PellixDriver.h"

using namespace harness;
using namespace pellix_test;

namespace {

class Commands : public StartedPellix {
protected:
    // A click on a panel button, as the user makes it.
    void Click(int panelControl, int button) const {
        SendMessageA(GetDlgItem(pellix.Panel(panelControl), button), BM_CLICK, 0, 0);
        Sync(pellix.main);
    }
    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(pellix.main, nullptr), &info);
        return info.hwndFocus;
    }
};

TEST_F(Commands, TypedKeysAndPanelButtonsReachTheEngineAlike) {
    pellix.Type("12*");
    Click(55, '3');  // the number pad's "3"
    EXPECT_EQ(Focus(), pellix.main);
    pellix.Type("\r");
    EXPECT_EQ(pellix.Entry(), "36");
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"12\t x", "3\t =", "36\t T"}));

    // Financial keys open their calculator with the entry's value: 'P'
    // solves the payment of the loan shown.
    pellix.Type("\x1b" "5000");
    PostMessageA(pellix.main, WM_CHAR, 'P', 1);
    HWND loan = WaitForDialog(pellix.program.Id());
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(WindowText(loan), "Loan Calculator");
    EXPECT_EQ(ControlText(loan, IDC_LOAN_AMOUNT), "5,000");
    PressButton(loan, IDCANCEL);
    EXPECT_TRUE(WaitForNoDialog(pellix.program.Id()));
}

TEST_F(Commands, TheDemoLockIgnoresEveryCommandButItsOwn) {
    pellix.Command(IDM_DEMO_LOCK, 1);
    pellix.Type("12");
    Click(55, '7');
    pellix.PostChar(23);  // Ctrl+W, Save Settings
    pellix.Command(IDM_NUMPAD);
    EXPECT_EQ(pellix.Entry(), "0");
    EXPECT_EQ(StoredSetting("Left"), "");
    EXPECT_NE(pellix.Panel(55), nullptr);

    pellix.Command(IDM_DEMO_LOCK, 0);
    pellix.Type("12");
    Click(55, '7');
    pellix.PostChar(23);
    EXPECT_EQ(pellix.Entry(), "127");
    EXPECT_EQ(StoredSetting("Left"), "15");
}

TEST_F(Commands, DecimalsRedisplayTheTapeAndTheEntryAtOnce) {
    pellix.Type("2/3=");
    pellix.Command(IDM_DECIMALS_2);
    EXPECT_EQ(pellix.Entry(), "0.67");
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"2.00\t /", "3.00\t =", "0.67\t T"}));
    EXPECT_TRUE(pellix.probe->Checked(IDM_DECIMALS_2));
    EXPECT_FALSE(pellix.probe->Checked(IDM_DECIMALS_NEEDED));

    pellix.Command(IDM_DECIMALS_NEEDED);
    EXPECT_EQ(pellix.Entry(), "0.66666666666667");
    EXPECT_TRUE(pellix.probe->Checked(IDM_DECIMALS_NEEDED));
    EXPECT_FALSE(pellix.probe->Checked(IDM_DECIMALS_2));
}

TEST_F(Commands, ANewSyntaxStartsFromZeroAndLeavesTheTape) {
    pellix.Type("5+");
    pellix.Command(IDM_SYNTAX_RPN);
    EXPECT_EQ(pellix.Entry(), "0");
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"5\t +"}));
    EXPECT_TRUE(pellix.probe->Checked(IDM_SYNTAX_RPN));
    EXPECT_FALSE(pellix.probe->Checked(IDM_SYNTAX_CALC));

    pellix.Type("2\r3+");
    EXPECT_EQ(pellix.Entry(), "5");
}

TEST_F(Commands, UnitsCommandsShowTheEntryAsATime) {
    pellix.Command(IDM_UNITS_SECONDS);
    pellix.Type("3724+1=");
    EXPECT_EQ(pellix.Entry(), "01:02:05");
    pellix.Command(IDM_UNITS_PLAIN);
    EXPECT_EQ(pellix.Entry(), "3,725");
}

TEST_F(Commands, EditKeysNeedTheirMenuItemsWhileCopyFallsBackToTheEntry) {
    pellix.Type("5+7+");
    for (UINT command : {IDM_CUT, IDM_COPY, IDM_DELETE, IDM_COPY_NUMBERS, IDM_REUSE_NUMBER, IDM_REUSE_LINES,
                         IDM_DESELECT_ALL})
        EXPECT_TRUE(pellix.probe->Grayed(command)) << command;
    EXPECT_TRUE(pellix.probe->StateAt(EDIT_MENU_POS, MODIFY_POPUP_POS) & MF_GRAYED);

    pellix.PostKey(VK_DELETE);  // nothing selected: Del does nothing
    EXPECT_EQ(pellix.Tape().size(), 2u);
    pellix.PostChar(3);  // Ctrl+C copies the entry
    EXPECT_EQ(ClipboardText(), "12");
    EXPECT_TRUE(ClipboardData("Vantor's Pellix Format").empty());

    pellix.Command(IDM_SELECT_ALL);
    for (UINT command : {IDM_CUT, IDM_COPY, IDM_DELETE, IDM_COPY_NUMBERS, IDM_DESELECT_ALL})
        EXPECT_FALSE(pellix.probe->Grayed(command)) << command;
    EXPECT_FALSE(pellix.probe->StateAt(EDIT_MENU_POS, MODIFY_POPUP_POS) & MF_GRAYED);
    pellix.PostChar(4);  // Ctrl+D deselects
    EXPECT_TRUE(pellix.probe->Grayed(IDM_DELETE));

    pellix.Command(IDM_SELECT_ALL);
    pellix.PostChar(24);  // Ctrl+X cuts the lines
    EXPECT_EQ(ClipboardText(), "5\t +\r\n7\t +\r\n");
    EXPECT_EQ(pellix.LineCount(), 0);
    EXPECT_TRUE(pellix.probe->Grayed(IDM_CUT));

    pellix.PostChar(22);  // Ctrl+V pastes them back
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"5\t +", "7\t +"}));
}

TEST_F(Commands, ReuseLinesIsTypingUAndInsertLineAddsABlankLine) {
    // The lines each way of reusing adds after the same two entries.
    auto reuse = [&](bool typed) {
        pellix.Command(IDM_NEW);
        pellix.Type("5+7+");
        pellix.Command(IDM_SELECT_ALL);
        if (typed)
            pellix.Type("u");
        else
            pellix.Command(IDM_REUSE_LINES);
        return std::make_pair(pellix.Tape(), pellix.Entry());
    };
    const auto byMenu = reuse(false);
    EXPECT_EQ(byMenu.first, (std::vector<std::string>{"5\t +", "7\t +", "5\t +", "7\t +"}));
    EXPECT_EQ(byMenu.second, "24");
    EXPECT_EQ(reuse(true), byMenu);

    const std::size_t count = pellix.Tape().size();
    pellix.PostKey(VK_INSERT);  // nothing selected: appended
    const std::vector<std::string> lines = pellix.Tape();
    ASSERT_EQ(lines.size(), count + 1);
    EXPECT_EQ(lines.back(), "");
}

TEST_F(Commands, InPlaceEditingTakesTheKeysAndTheDeleteKey) {
    pellix.Type("123");
    HWND entry = pellix.EntryControl();
    PostMessageA(entry, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageA(entry, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    pellix.Settle();
    ASSERT_EQ(Focus(), entry);

    SendMessageA(entry, EM_SETSEL, 0, 0);
    pellix.PostKey(VK_DELETE);  // the character at the caret goes
    EXPECT_EQ(pellix.Entry(), "23");
    Click(55, '9');  // number pad digits type into the field
    EXPECT_EQ(pellix.Entry(), "923");
    SendMessageA(entry, EM_SETSEL, 0, -1);
    pellix.Command(IDM_KEY_CLEAR);
    EXPECT_EQ(pellix.Entry(), "");

    SendMessageA(entry, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("40"));
    SendMessageA(entry, EM_SETSEL, 2, 2);
    pellix.Type("+2=");  // '+' after the digits ends the edit and adds
    EXPECT_EQ(pellix.Entry(), "42");
    EXPECT_EQ(Focus(), pellix.main);
}

TEST_F(Commands, TrigonometryKeysWorkWithTheBarShownOrHidden) {
    pellix.Type("30");
    pellix.Press({VK_MENU}, 'S');  // Alt+S: sine of 30 degrees
    EXPECT_EQ(pellix.Entry(), "0.5");

    pellix.Command(IDM_TRIGONOMETRY);
    ASSERT_EQ(pellix.Panel(IDC_TRIG_DEG), nullptr);
    pellix.Press({VK_MENU}, 'I');  // Alt+I: Inv, with the bar hidden
    pellix.Press({VK_MENU}, 'S');
    EXPECT_EQ(pellix.Entry(), "30");
    pellix.Press({VK_MENU}, 'R');  // Alt+R: radians
    pellix.Command(IDM_TRIGONOMETRY);
    EXPECT_EQ(IsDlgButtonChecked(pellix.Panel(IDC_TRIG_DEG), IDC_TRIG_RAD), BST_CHECKED);
}

TEST_F(Commands, KeysWithShiftAndCtrlReachTheirCommands) {
    pellix.Type("5+7+");
    pellix.Press({VK_CONTROL}, VK_OEM_2);  // Ctrl+/: Select All
    pellix.Press({VK_CONTROL}, VK_INSERT);  // Ctrl+Ins: Copy
    EXPECT_EQ(ClipboardText(), "5\t +\r\n7\t +\r\n");
    pellix.Press({VK_SHIFT}, VK_DELETE);  // Shift+Del: Cut
    EXPECT_EQ(pellix.LineCount(), 0);
    pellix.Press({VK_SHIFT}, VK_INSERT);  // Shift+Ins: Paste
    EXPECT_EQ(pellix.LineCount(), 2);
    pellix.Command(IDM_SELECT_ALL);
    pellix.Press({VK_CONTROL}, VK_OEM_5);  // Ctrl+\: only the line at the caret
    EXPECT_EQ(SendMessageA(pellix.TapeList(), LB_GETSELCOUNT, 0, 0), 1);

    // Shift+Backspace clears only the entry: 12 + 0 = 12.
    pellix.Type("\x1b" "12+7");
    pellix.Press({VK_SHIFT}, VK_BACK);
    EXPECT_EQ(pellix.Entry(), "0");
    pellix.Type("=");
    EXPECT_EQ(pellix.Entry(), "12");
}

// No help file ships, so Windows help answers with its own message about the
// missing file, named after the program.
BOOL CALLBACK FindHelpMessage(HWND window, LPARAM data) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    std::string text = ReadBox(window).text;
    for (char& ch : text) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    if (text.find("PELLIX.HLP") == std::string::npos) return TRUE;
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
}

HWND WaitForHelpMessage() {
    HWND found = nullptr;
    WaitUntil([&] {
        EnumWindows(FindHelpMessage, reinterpret_cast<LPARAM>(&found));
        return found != nullptr;
    });
    return found;
}

TEST_F(Commands, F1AndTheHelpMenuGoToWindowsHelp) {
    // The program waits in Windows help until its message is answered.
    pellix.Press({}, VK_F1, /*waitUntilHandled=*/false);
    HWND message = WaitForHelpMessage();
    ASSERT_NE(message, nullptr);
    Screenshot("commands-help");
    PressButton(message, IDNO);

    PostCommand(pellix.main, IDM_HELP_KEYBOARD);
    message = WaitForHelpMessage();
    ASSERT_NE(message, nullptr);
    PressButton(message, IDNO);
}

TEST_F(Commands, NewAndClearEmptyTheTapeAndResetTheCalculation) {
    pellix.Type("5+7+");
    pellix.PostChar(14);  // Ctrl+N
    EXPECT_TRUE(pellix.Tape().empty());
    EXPECT_EQ(pellix.Entry(), "0");
    pellix.Type("5+");
    pellix.PostChar(12);  // Ctrl+L
    EXPECT_TRUE(pellix.Tape().empty() || pellix.Tape() == std::vector<std::string>{""});
    EXPECT_EQ(pellix.Entry(), "0");
}

TEST_F(Commands, ExitClosesTheProgram) {
    pellix.Type("5+");  // unsaved, and "Exit Style" 1 ignores that
    PostCommand(pellix.main, IDM_EXIT);
    ASSERT_TRUE(pellix.program.WaitForExit());
    EXPECT_EQ(pellix.program.ExitCode(), 0u);
}

TEST_F(Commands, TheAboutBoxShowsTheVersion) {
    PostCommand(pellix.main, IDM_ABOUT);
    HWND about = WaitForDialog(pellix.program.Id());
    ASSERT_NE(about, nullptr);
    Screenshot("commands-about-box");
    EXPECT_EQ(WindowText(about), "About Vantor's Pellix");
    std::vector<std::string> texts;
    for (HWND label : Children(about, "Static")) texts.push_back(WindowText(label));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Version"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3.01"), texts.end());
    PressButton(about, IDOK);
    EXPECT_TRUE(WaitForNoDialog(pellix.program.Id()));
}

TEST_F(Commands, NegativesRedAndTipsOfTheDayToggleTheirCheckMarks) {
    pellix.Command(IDM_NEGATIVES_RED);
    EXPECT_FALSE(pellix.probe->Checked(IDM_NEGATIVES_RED));
    pellix.Command(IDM_NEGATIVES_RED);
    EXPECT_TRUE(pellix.probe->Checked(IDM_NEGATIVES_RED));

    EXPECT_FALSE(pellix.probe->Checked(IDM_TIPS));  // stored as 0
    pellix.Command(IDM_TIPS);
    EXPECT_TRUE(pellix.probe->Checked(IDM_TIPS));

    pellix.Command(IDM_AUTO_DECIMAL);
    EXPECT_TRUE(pellix.probe->Checked(IDM_AUTO_DECIMAL));
}

}  // namespace
