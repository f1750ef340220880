// The main window's commands: typed keys, panel buttons, accelerators, menu
// commands with their check marks and graying, the demonstration's lock,
// the About box, the panel buttons' tooltips and the tape line menu from the
// keyboard.
#include "tests/gui/PellixDriver.h"
#include "tests/gui/RemoteMemory.h"

#include <commctrl.h>

using namespace harness;
using namespace pellix_test;

namespace {

// Adds clicks on panel buttons and a look at the focus to the started calculator. A panel is found
// by a control it holds, so the first argument of Click names the panel and the second the button
// in it.
class Commands : public StartedPellix {
protected:
    // A click on a panel button, as the user makes it.
    void Click(int panelControl, int button) const {
        SendMessageA(GetDlgItem(pellix.Panel(panelControl), button), BM_CLICK, 0, 0);
        // The button's click may leave messages for the main window; they are handled before the
        // test looks.
        Sync(pellix.main);
    }
    // The focus belongs to a thread of another process, where GetFocus would not see it; hence the
    // query by thread.
    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(pellix.main, nullptr), &info);
        return info.hwndFocus;
    }
};

TEST_F(Commands, TypedKeysAndPanelButtonsReachTheEngineAlike) {
    pellix.Type("12*");
    // 55 is the character code of '7': the pad is found by its "7" key, and its digit buttons have
    // their characters as ids.
    Click(55, '3');  // the number pad's "3"
    // The click must leave the keyboard with the main window, or the Enter typed next would go to
    // the button.
    EXPECT_EQ(Focus(), pellix.main);
    pellix.Type("\r");
    EXPECT_EQ(pellix.Entry(), "36");
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"12\t x", "3\t =", "36\t T"}));

    // Financial keys open their calculator with the entry's value: 'P'
    // solves the payment of the loan shown.
    pellix.Type("\x1b" "5000");
    // Posted, because the key opens a dialog and a sent message could be held until that closes.
    PostMessageA(pellix.main, WM_CHAR, 'P', 1);
    HWND loan = WaitForDialog(pellix.program.Id());
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(WindowText(loan), "Loan Calculator");
    EXPECT_EQ(ControlText(loan, IDC_LOAN_AMOUNT), "5,000");
    PressButton(loan, IDCANCEL);
    EXPECT_TRUE(WaitForNoDialog(pellix.program.Id()));
}

TEST_F(Commands, TheDemoLockIgnoresEveryCommandButItsOwn) {
    // The same four inputs (typed keys, a pad button, a control key and a menu command) are given
    // under the lock; the first three are repeated after it, to show that the lock alone stopped
    // them.
    pellix.Command(IDM_DEMO_LOCK, 1);
    pellix.Type("12");
    Click(55, '7');
    pellix.PostChar(23);  // Ctrl+W, Save Settings
    pellix.Command(IDM_NUMPAD);
    EXPECT_EQ(pellix.Entry(), "0");
    EXPECT_EQ(StoredSetting("Left"), "");
    // The command would have hidden the number pad; the panel still being there shows that it was
    // ignored.
    EXPECT_NE(pellix.Panel(55), nullptr);

    pellix.Command(IDM_DEMO_LOCK, 0);
    pellix.Type("12");
    Click(55, '7');
    pellix.PostChar(23);
    // 12 typed and 7 clicked make 127, with nothing left over from the locked input.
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

    // The digits come back in full, so two decimals changed only the display and not the value of
    // 2/3.
    pellix.Command(IDM_DECIMALS_NEEDED);
    EXPECT_EQ(pellix.Entry(), "0.66666666666667");
    EXPECT_TRUE(pellix.probe->Checked(IDM_DECIMALS_NEEDED));
    EXPECT_FALSE(pellix.probe->Checked(IDM_DECIMALS_2));
}

TEST_F(Commands, ANewSyntaxStartsFromZeroAndLeavesTheTape) {
    pellix.Type("5+");
    pellix.Command(IDM_SYNTAX_RPN);
    // The pending 5 is dropped from the calculation, though its line stays on the tape.
    EXPECT_EQ(pellix.Entry(), "0");
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"5\t +"}));
    EXPECT_TRUE(pellix.probe->Checked(IDM_SYNTAX_RPN));
    EXPECT_FALSE(pellix.probe->Checked(IDM_SYNTAX_CALC));

    // In this syntax the operands come first: 2, Enter, 3, then + gives 5.
    pellix.Type("2\r3+");
    EXPECT_EQ(pellix.Entry(), "5");
}

TEST_F(Commands, UnitsCommandsShowTheEntryAsATime) {
    pellix.Command(IDM_UNITS_SECONDS);
    pellix.Type("3724+1=");
    // 3725 seconds are 1 x 3600 + 2 x 60 + 5, hence 01:02:05.
    EXPECT_EQ(pellix.Entry(), "01:02:05");
    pellix.Command(IDM_UNITS_PLAIN);
    EXPECT_EQ(pellix.Entry(), "3,725");
}

TEST_F(Commands, EditKeysNeedTheirMenuItemsWhileCopyFallsBackToTheEntry) {
    pellix.Type("5+7+");
    for (UINT command : {IDM_CUT, IDM_COPY, IDM_DELETE, IDM_COPY_NUMBERS, IDM_REUSE_NUMBER, IDM_REUSE_LINES,
                         IDM_DESELECT_ALL})
        EXPECT_TRUE(pellix.probe->Grayed(command)) << command;
    // A submenu has no command id, so its state is asked for by position in the Edit menu.
    EXPECT_TRUE(pellix.probe->StateAt(EDIT_MENU_POS, MODIFY_POPUP_POS) & MF_GRAYED);

    pellix.PostKey(VK_DELETE);  // nothing selected: Del does nothing
    EXPECT_EQ(pellix.Tape().size(), 2u);
    pellix.PostChar(3);  // Ctrl+C copies the entry
    // The entry is the running sum, 5 + 7 = 12. The missing tape-lines format below confirms that
    // no lines were copied.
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
        // Each run starts from an empty tape, so that the results of the two ways can be compared
        // whole.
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
    // The sum 5 + 7 = 12 goes on with the same two lines: 12 + 5 + 7 = 24.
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
    // A press and release on the field starts the editing; the test goes on only once the field
    // has the focus.
    PostMessageA(entry, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageA(entry, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    pellix.Settle();
    ASSERT_EQ(Focus(), entry);

    // Puts the caret before the 1, so that Delete turns 123 into 23 and the 9 clicked next lands
    // in front of it.
    SendMessageA(entry, EM_SETSEL, 0, 0);
    pellix.PostKey(VK_DELETE);  // the character at the caret goes
    EXPECT_EQ(pellix.Entry(), "23");
    Click(55, '9');  // number pad digits type into the field
    EXPECT_EQ(pellix.Entry(), "923");
    // Selects the whole field. Clear then leaves it empty, where outside of editing the entry
    // would show "0".
    SendMessageA(entry, EM_SETSEL, 0, -1);
    pellix.Command(IDM_KEY_CLEAR);
    EXPECT_EQ(pellix.Entry(), "");

    // The system copies the text of WM_SETTEXT between processes, so a pointer of the test works
    // here.
    SendMessageA(entry, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("40"));
    // The caret goes behind both digits of 40, so that the "+" ends the edit with the whole
    // number: 40 + 2 = 42.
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
    // The inverse sine of the 0.5 left by the first step must give 30 again, which shows that Inv
    // took effect with no bar to show it.
    pellix.Press({VK_MENU}, 'I');  // Alt+I: Inv, with the bar hidden
    pellix.Press({VK_MENU}, 'S');
    EXPECT_EQ(pellix.Entry(), "30");
    pellix.Press({VK_MENU}, 'R');  // Alt+R: radians
    // Brings the bar back; its button must show the radians chosen while it was hidden.
    pellix.Command(IDM_TRIGONOMETRY);
    EXPECT_EQ(IsDlgButtonChecked(pellix.Panel(IDC_TRIG_DEG), IDC_TRIG_RAD), BST_CHECKED);
}

TEST_F(Commands, KeysWithShiftAndCtrlReachTheirCommands) {
    pellix.Type("5+7+");
    // VK_OEM_2 and VK_OEM_5 are the slash and backslash keys on a US keyboard layout.
    pellix.Press({VK_CONTROL}, VK_OEM_2);  // Ctrl+/: Select All
    pellix.Press({VK_CONTROL}, VK_INSERT);  // Ctrl+Ins: Copy
    EXPECT_EQ(ClipboardText(), "5\t +\r\n7\t +\r\n");
    pellix.Press({VK_SHIFT}, VK_DELETE);  // Shift+Del: Cut
    EXPECT_EQ(pellix.LineCount(), 0);
    pellix.Press({VK_SHIFT}, VK_INSERT);  // Shift+Ins: Paste
    EXPECT_EQ(pellix.LineCount(), 2);
    pellix.Command(IDM_SELECT_ALL);
    pellix.Press({VK_CONTROL}, VK_OEM_5);  // Ctrl+\: only the line at the caret
    // Both pasted lines were selected just before, so a count of 1 shows that the others were
    // deselected.
    EXPECT_EQ(SendMessageA(pellix.TapeList(), LB_GETSELCOUNT, 0, 0), 1);

    // Shift+Backspace clears only the entry: 12 + 0 = 12.
    pellix.Type("\x1b" "12+7");
    pellix.Press({VK_SHIFT}, VK_BACK);
    EXPECT_EQ(pellix.Entry(), "0");
    pellix.Type("=");
    EXPECT_EQ(pellix.Entry(), "12");
}

TEST_F(Commands, NewAndClearEmptyTheTapeAndResetTheCalculation) {
    pellix.Type("5+7+");
    pellix.PostChar(14);  // Ctrl+N
    EXPECT_TRUE(pellix.Tape().empty());
    EXPECT_EQ(pellix.Entry(), "0");
    pellix.Type("5+");
    pellix.PostChar(12);  // Ctrl+L
    // Clearing may leave no line at all or a single blank one; either counts as an empty tape.
    EXPECT_TRUE(pellix.Tape().empty() || pellix.Tape() == std::vector<std::string>{""});
    EXPECT_EQ(pellix.Entry(), "0");
}

TEST_F(Commands, ExitClosesTheProgram) {
    pellix.Type("5+");  // unsaved, and "Exit Style" 1 ignores that
    // Posted, because the program ends while handling it; the exit code is read only after the
    // wait.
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
    // The labels are gathered by class and searched by text, so the test depends on neither their
    // ids nor their order.
    std::vector<std::string> texts;
    for (HWND label : Children(about, "Static")) texts.push_back(WindowText(label));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Version"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3.01"), texts.end());
    PressButton(about, IDOK);
    EXPECT_TRUE(WaitForNoDialog(pellix.program.Id()));
}

TEST_F(Commands, NegativesRedAndTipsOfTheDayToggleTheirCheckMarks) {
    // The mark is on at the start, so the first command clears it and the second sets it again.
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

// The texts of the tooltips the program shows at the moment.
std::vector<std::string> ShownTips(DWORD processId) {
    std::vector<std::string> texts;
    for (HWND tip : WindowsOfProcess(processId, TOOLTIPS_CLASSA)) {
        // A program can have several tooltip windows, and hidden ones stay in existence, so only
        // the visible ones are asked.
        if (!IsWindowVisible(tip)) continue;
        // The system does not carry this message's structure across processes, so it must lie in
        // the program's own memory: the structure first, then 256 bytes for the text.
        RemoteMemory memory(processId, TTTOOLINFOA_V1_SIZE + 256);
        TOOLINFOA tool{};
        // The size of the structure's first version, which older and newer common controls both
        // accept.
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        // An address in the program, where the tooltip writes the text; it must not be followed
        // here.
        tool.lpszText = static_cast<char*>(memory.At(TTTOOLINFOA_V1_SIZE));
        char text[256] = "";
        DWORD_PTR current = 0;
        // The order matters: the structure is written, the tooltip fills in the text, then the
        // text is read. A failed step or a tooltip with no current tool skips that window.
        if (memory.Write(&tool, TTTOOLINFOA_V1_SIZE) &&
            SendMessageTimeoutA(tip, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(memory.At()), SMTO_NORMAL,
                                Patience, &current) &&
            current && memory.Read(text, sizeof text - 1, TTTOOLINFOA_V1_SIZE))
            texts.push_back(text);
    }
    return texts;
}

TEST_F(Commands, APanelButtonsTooltipNamesWhatItDoesAndItsKeys) {
    // In each row panelControl only finds the panel, and button is the one pointed at; where both
    // are the same, the button identifies its own panel.
    const struct {
        int panelControl;
        int button;
        const char* tip;
    } buttons[] = {
        {IDC_MEM_INDICATOR, 'S', "MS: store in memory (S)"},
        {IDC_TRIG_SIN, IDC_TRIG_SIN, "Sin: sine (Alt+S)"},
        {IDC_PAD_CLEAR, IDC_PAD_CLEAR_ENTRY, "CE: clear the entry (Shift+Backspace)"},
        {'=', '=', "=: equals (= or Enter)"},
    };
    for (const auto& b : buttons) {
        HWND button = GetDlgItem(pellix.Panel(b.panelControl), b.button);
        ASSERT_NE(button, nullptr) << b.tip;
        RECT area{};
        GetWindowRect(button, &area);
        // Real pointer movement, to the middle of the button, since a tooltip appears for a
        // pointer that rests there.
        ASSERT_TRUE(MoveMouse({(area.left + area.right) / 2, (area.top + area.bottom) / 2})) << b.tip;
        std::vector<std::string> shown;
        // Tooltips come after a delay, and the one of the previous button may still show, so the
        // test waits for this exact text and keeps the last texts seen for the failure message.
        EXPECT_TRUE(WaitUntil([&] {
            shown = ShownTips(pellix.program.Id());
            return std::find(shown.begin(), shown.end(), b.tip) != shown.end();
        })) << b.tip << " (shown: " << (shown.empty() ? "none" : shown.front()) << ")";
        if (b.button == 'S') Screenshot("commands-button-tooltip");
    }
    EXPECT_EQ(pellix.Entry(), "0") << "pointing at buttons presses none";
}

// Where a line of the tape list lies on the screen (its top and bottom).
RECT LineOnScreen(HWND list, int line) {
    // The height of the first line serves for all, so the lines are taken to be equally high.
    const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    const int top = (line - static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0))) * height;
    RECT area{};
    GetClientRect(list, &area);
    area.top = top;
    area.bottom = top + height;
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// "#32768" is the system's window class for popup menus. The result is null while none shows, so
// callers can poll it.
HWND ShownMenu(DWORD processId) {
    for (HWND menu : WindowsOfProcess(processId, "#32768"))
        if (IsWindowVisible(menu)) return menu;
    return nullptr;
}

TEST_F(Commands, TheMenuKeyAndShiftF10OpenTheLineMenuAtTheSelectedLine) {
    pellix.Type("10+20+30=");
    // line is the zero-based row to reach and number its value: the tape holds 10, 20 and 30 in
    // rows 0, 1 and 2.
    const struct {
        std::initializer_list<WORD> modifiers;
        WORD key;
        int line;
        const char* number;
    } keys[] = {
        {{VK_SHIFT}, VK_F10, 1, "20"},
        {{}, VK_APPS, 2, "30"},
    };
    for (const auto& k : keys) {
        pellix.Type("\t");  // the top line selected, the keyboard in the tape
        // Tab selects row 0, so pressing Down as often as the row's index reaches it.
        for (int down = 0; down < k.line; ++down) pellix.Press({}, VK_DOWN);
        ASSERT_EQ(SendMessageA(pellix.TapeList(), LB_GETCARETINDEX, 0, 0), k.line);
        // Not waited for, because an open menu runs its own message loop and the key is not
        // finished until the menu closes.
        pellix.Press(k.modifiers, k.key, /*waitUntilHandled=*/false);
        HWND menu = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (menu = ShownMenu(pellix.program.Id())) != nullptr; })) << k.number;
        RECT shown{};
        GetWindowRect(menu, &shown);
        const RECT line = LineOnScreen(pellix.TapeList(), k.line);
        // The menu's top edge must lie within the selected line, so a menu opened at the pointer
        // or the window's corner would fail.
        EXPECT_GE(shown.top, line.top) << k.number;
        EXPECT_LE(shown.top, line.bottom) << k.number;
        if (k.key == VK_F10) Screenshot("commands-line-menu-from-keyboard");
        pellix.Press({}, 'R', /*waitUntilHandled=*/false);  // "&Reuse Number"
        // The number reaching the entry shows that the menu acted on the selected line. It is
        // polled because the key was not waited for.
        EXPECT_TRUE(WaitUntil([&] { return pellix.Entry() == k.number; })) << pellix.Entry();
        EXPECT_EQ(SendMessageA(pellix.TapeList(), LB_GETSELCOUNT, 0, 0), 1) << k.number;
    }
}

}  // namespace
