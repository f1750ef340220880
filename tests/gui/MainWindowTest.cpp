// The calculator's main window: start-up, the stacked layout, resizing,
// the system menu, the locale, the command line and shutdown.
#include <cstdio>
#include <fstream>

#include "tests/gui/PellixDriver.h"

using namespace harness;
using namespace pellix_test;

namespace {

class MainWindow : public ::testing::Test {
protected:
    // Tips off keeps the tip dialog from opening over the window at each start. Tests that need
    // other settings overwrite or remove this file before they start the program.
    void SetUp() override { WriteSettings({{"Tips", "0"}}); }
    void TearDown() override {
        // Some tests end the program themselves. The settings file goes after the program, so
        // nothing written while closing is left for the next test.
        if (pellix.program.Running()) pellix.Close();
        RemoveFile(SettingsFile());
    }

    Pellix pellix;
};

// The parts in stacking order with the control that tells their panel apart.
struct StackedPart {
    const char* name;
    int controlId;
};
// From top to bottom. The entry line lies between statistics and functions but is no panel, so
// tests that need it add it themselves.
constexpr StackedPart Panels[] = {{"memory", 1000},  {"statistics", 97}, {"functions", 114},
                                  {"trigonometry", 1004}, {"finance", 76},   {"number pad", 55}};

TEST_F(MainWindow, WithNoSettingsEveryPartIsShownAndTheTipOfTheDayOpens) {
    // Takes away what SetUp wrote, so that the program starts on its defaults.
    RemoveFile(SettingsFile());
    // Started through `program` directly, since the tip dialog has to be met before the main
    // window is used. `pellix.main` is therefore set by hand below.
    ASSERT_TRUE(pellix.program.Start(ProgramPath("pellix.exe")));
    HWND tips = WaitForDialog(pellix.program.Id());
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(WindowText(tips), "Tip of the Day");
    Screenshot("main-window-first-start");
    PressButton(tips, IDOK);
    ASSERT_TRUE(WaitForNoDialog(pellix.program.Id()));
    pellix.main = FindWindowA("Pellix", "Vantor's Pellix");
    ASSERT_NE(pellix.main, nullptr);
    ProgramProbe menu(pellix.main);
    ASSERT_TRUE(menu.Ready());

    const RECT frame = pellix.Frame();
    EXPECT_EQ(frame.left, 15);
    EXPECT_EQ(frame.top, 15);
    for (UINT command : {IDM_TAPE_CONFIG, IDM_MEMORY, IDM_STATISTICS, IDM_FUNCTIONS, IDM_TRIGONOMETRY,
                         IDM_FINANCE, IDM_NUMPAD, IDM_DECIMALS_NEEDED, IDM_SYNTAX_CALC, IDM_NEGATIVES_RED,
                         IDM_TIPS})
        EXPECT_TRUE(menu.Checked(command)) << command;
    // The counterparts of the defaults above: among the decimals and syntax commands only one of
    // each group is checked.
    for (UINT command : {IDM_DECIMALS_2, IDM_SYNTAX_ADDING, IDM_SYNTAX_RPN, IDM_AUTO_DECIMAL, IDM_ALWAYS_ON_TOP})
        EXPECT_FALSE(menu.Checked(command)) << command;
    EXPECT_TRUE(menu.Exists(IDM_ALWAYS_ON_TOP, true));
    EXPECT_FALSE(menu.Checked(IDM_ALWAYS_ON_TOP, true));
    for (const StackedPart& part : Panels) EXPECT_NE(pellix.Panel(part.controlId), nullptr) << part.name;
    ASSERT_NE(pellix.TapeList(), nullptr);
    EXPECT_EQ(SendMessageA(pellix.TapeList(), LB_GETCOUNT, 0, 0), 0);
    RECT list{};
    GetClientRect(pellix.TapeList(), &list);
    EXPECT_EQ(list.bottom, 8 * UnitsY(8));  // eight tape lines
    EXPECT_EQ(pellix.Entry(), "0");

    // The tip is shown once per run. Once the program has handled what
    // showing the window posted, a tip would already show: a short look
    // suffices.
    ShowWindow(pellix.main, SW_HIDE);
    ShowWindow(pellix.main, SW_SHOW);
    menu.WaitForPosted();
    Sync(pellix.main);
    EXPECT_EQ(WaitForDialog(pellix.program.Id(), 1000), nullptr);
}

TEST_F(MainWindow, PartsAreStackedWithTheirGapsAtAFixedWidth) {
    ASSERT_TRUE(pellix.Start());
    Screenshot("main-window-all-parts");

    // Collects the rectangles from top to bottom, in client coordinates of the main window, so
    // that neighbours in the vector are neighbours on the screen.
    std::vector<RECT> stack{ClientRect(pellix.main, pellix.TapeList())};
    for (const StackedPart& part : Panels) {
        stack.push_back(ClientRect(pellix.main, pellix.Panel(part.controlId)));
        // 97 is the statistics panel in the table; the entry line, the first Static child of the
        // window, comes right below it.
        if (part.controlId == 97) stack.push_back(ClientRect(pellix.main, Children(pellix.main, "Static")[0]));
    }
    // tape, memory, statistics, entry line, functions, trigonometry, finance, number pad
    ASSERT_EQ(stack.size(), 8u);
    EXPECT_EQ(stack[0].top, UnitsY(4));
    for (std::size_t i = 1; i < stack.size(); ++i) {
        const int gap = stack[i].top - stack[i - 1].bottom;
        // Counting from 0 for the tape, with the entry line at 3 and functions at 4, index 5 is
        // trigonometry.
        if (i == 5)
            EXPECT_LT(gap, UnitsY(3)) << "the trigonometry bar sits closer";
        else
            EXPECT_EQ(gap, UnitsY(3)) << "above part " << i;
    }
    for (const RECT& part : stack) {
        EXPECT_EQ(part.left, UnitsX(4));
        EXPECT_EQ(part.right - part.left, UnitsX(108));
    }
    const RECT client = pellix.Client();
    EXPECT_EQ(client.bottom, stack.back().bottom + UnitsY(4));
    // The parts' width with a margin on either side: 4 + 108 + 4 = 116 units.
    EXPECT_EQ(client.right, UnitsX(116));

    // Dragging the width changes nothing.
    const RECT frame = pellix.Frame();
    // Asks for 80 pixels more in width at the same height; the window must come back to its own
    // width.
    SetWindowPos(pellix.main, nullptr, 0, 0, frame.right - frame.left + 80, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    Sync(pellix.main);
    EXPECT_EQ(pellix.Frame().right - pellix.Frame().left, frame.right - frame.left);
}

TEST_F(MainWindow, WithEveryPanelAndTheTapeHiddenOnlyTheEntryLineRemains) {
    // The entry line has no setting here, and it is the one part that stays.
    WriteSettings({{"Tips", "0"}, {"History", "0"}, {"Memory", "0"}, {"Statistics", "0"}, {"Functions", "0"},
                   {"Trig", "0"}, {"Finance", "0"}, {"Numpad", "0"}});
    ASSERT_TRUE(pellix.Start());
    Screenshot("main-window-entry-line-only");

    // Top margin, entry line and bottom margin: 4 + 12 + 4 = 20 units.
    EXPECT_EQ(pellix.Client().bottom, UnitsY(4 + 12 + 4));
    EXPECT_EQ(pellix.TapeList(), nullptr);
    for (const StackedPart& part : Panels) EXPECT_EQ(pellix.Panel(part.controlId), nullptr) << part.name;
    for (UINT command : {IDM_TAPE_CONFIG, IDM_MEMORY, IDM_TRIGONOMETRY, IDM_NUMPAD})
        EXPECT_FALSE(pellix.probe->Checked(command)) << command;

    // Showing a panel again by its command makes the window taller by it.
    pellix.Command(IDM_MEMORY);
    EXPECT_TRUE(pellix.probe->Checked(IDM_MEMORY));
    ASSERT_NE(pellix.Panel(1000), nullptr);
    // The memory panel adds its own 12 units and a gap of 3, so the client area grows from 20 to
    // 35 units.
    EXPECT_EQ(pellix.Client().bottom, UnitsY(4 + 12 + 3 + 12 + 4));
    // The same command toggles: sent a second time, it hides the panel again.
    pellix.Command(IDM_MEMORY);
    EXPECT_EQ(pellix.Panel(1000), nullptr);
    EXPECT_FALSE(pellix.probe->Checked(IDM_MEMORY));
}

TEST_F(MainWindow, ResizingFitsWholeTapeLinesAndHidesAndShowsTheTape) {
    // Starting from four lines rather than the default eight gives the sums below a known base.
    WriteSettings({{"Tips", "0"}, {"HistLines", "4"}});
    ASSERT_TRUE(pellix.Start());
    const RECT start = pellix.Frame();
    const int width = start.right - start.left;
    const int line = UnitsY(8);
    // Sets the outer height at an unchanged width and returns how many whole tape lines then fit.
    // With the tape hidden `list` stays zero, so the result is 0.
    auto resize = [&](int height) {
        SetWindowPos(pellix.main, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        Sync(pellix.main);
        RECT list{};
        if (pellix.TapeList()) GetClientRect(pellix.TapeList(), &list);
        return list.bottom / line;
    };

    // A little more than one line more gives exactly one line more.
    EXPECT_EQ(resize(start.bottom - start.top + line + line / 2), 5);
    EXPECT_EQ(pellix.Frame().bottom - start.bottom, line);

    // Less than one line: the tape goes, and the window keeps its smallest height.
    EXPECT_EQ(resize(start.bottom - start.top - 4 * line - 4), 0);
    EXPECT_EQ(pellix.TapeList(), nullptr);
    EXPECT_FALSE(pellix.probe->Checked(IDM_TAPE_CONFIG));
    // Measured only now, with the tape gone, so that it is the height the next, far smaller
    // request must be held to.
    const int smallest = pellix.Frame().bottom - pellix.Frame().top;
    resize(40);
    EXPECT_EQ(pellix.Frame().bottom - pellix.Frame().top, smallest);
    Screenshot("main-window-tape-dragged-away");

    // Dragging down again brings the tape back with the lines that fit.
    EXPECT_EQ(resize(smallest + UnitsY(3) + 2 * GetSystemMetrics(SM_CYBORDER) + 2 * line), 2);
    EXPECT_TRUE(pellix.probe->Checked(IDM_TAPE_CONFIG));
}

// Every part lies inside the client area, which ends 4 units below the
// number pad, the lowest part: nothing is pushed out of view and no empty
// band is left below the parts.
void ExpectEveryPartInView(const Pellix& pellix) {
    std::vector<HWND> parts{pellix.EntryControl()};
    for (const StackedPart& part : Panels) parts.push_back(pellix.Panel(part.controlId));
    // The tape may rightly be hidden, so it is looked at only when present; the entry line and the
    // panels must exist.
    if (HWND list = pellix.TapeList()) parts.push_back(list);
    const RECT client = pellix.Client();
    for (HWND part : parts) {
        // In a helper this ends only the helper, not the test that called it, though the test
        // still fails.
        ASSERT_NE(part, nullptr);
        EXPECT_LE(ClientRect(pellix.main, part).bottom, client.bottom);
    }
    EXPECT_EQ(client.bottom, ClientRect(pellix.main, pellix.Panel(55)).bottom + UnitsY(4));
}

TEST_F(MainWindow, MaximisingAfterTheTapeWasDraggedAwayBringsItBackWithItsLines) {
    ASSERT_TRUE(pellix.Start());
    pellix.Type("12+3\r4+");
    // Taken before the window shrinks, to compare with what the tape shows once it is back.
    const std::vector<std::string> lines = pellix.Tape();
    ASSERT_FALSE(lines.empty());

    // A height of 20 pixels is far below what the parts need, so the tape is dropped as if dragged
    // away.
    SetWindowPos(pellix.main, nullptr, 89, 139, 450, 20, SWP_NOZORDER | SWP_NOACTIVATE);
    Sync(pellix.main);
    EXPECT_EQ(pellix.TapeList(), nullptr);
    Screenshot("main-window-dragged-very-small");

    SendMessageA(pellix.main, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    pellix.WaitForPainted();
    Screenshot("main-window-maximised-after-dragged-away");
    ASSERT_NE(pellix.TapeList(), nullptr);
    EXPECT_TRUE(pellix.probe->Checked(IDM_TAPE_CONFIG));
    // The list was gone in between, so its lines must have been kept elsewhere and filled in
    // again.
    EXPECT_EQ(pellix.Tape(), lines);
    RECT list{};
    GetClientRect(pellix.TapeList(), &list);
    // Eight lines is the default height; more than that shows the tape did grow with the window.
    EXPECT_GT(list.bottom / UnitsY(8), 8) << "the tape takes the height of the screen";
    ExpectEveryPartInView(pellix);
}

TEST_F(MainWindow, AMaximisedWindowMadeLowerKeepsEveryPartInView) {
    ASSERT_TRUE(pellix.Start());
    pellix.Type("12+3\r4+");
    std::vector<std::string> lines = pellix.Tape();
    // Gives the window a known normal size before it is maximised.
    SetWindowPos(pellix.main, nullptr, 50, 20, 300, 700, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(pellix.main, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Sync(pellix.main);
    ExpectEveryPartInView(pellix);

    // SetWindowPos changes the size without ending the maximised state, so the program has to lay
    // out a maximised window only 300 pixels high.
    SetWindowPos(pellix.main, nullptr, 248, 198, 705, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    pellix.WaitForPainted();
    Screenshot("main-window-maximised-then-lower");
    ExpectEveryPartInView(pellix);

    // Restored, the window shows every part and the line typed meanwhile.
    pellix.Type("5+");
    // A tape line reads value, tab, blank, operator. This one is typed while the window is still
    // low and must show after the restore.
    lines.push_back("5\t +");
    SendMessageA(pellix.main, WM_SYSCOMMAND, SC_RESTORE, 0);
    pellix.WaitForPainted();
    Screenshot("main-window-restored-after-maximise");
    ASSERT_NE(pellix.TapeList(), nullptr);
    ExpectEveryPartInView(pellix);
    EXPECT_EQ(pellix.Tape(), lines);
}

TEST_F(MainWindow, StartedMaximisedTheTapeTakesTheHeightAndEveryPartIsInView) {
    // The show command has to reach the program at its start, so the program is started directly
    // and its window looked up afterwards.
    ASSERT_TRUE(pellix.program.Start(ProgramPath("pellix.exe"), "", SW_SHOWMAXIMIZED));
    pellix.main = WaitForWindow("Pellix", "Vantor's Pellix");
    ASSERT_NE(pellix.main, nullptr);
    // The window can be found before it is shown, and the layout is of interest only once it is
    // visible.
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(pellix.main) != FALSE; }));
    Sync(pellix.main);
    Screenshot("main-window-started-maximised");
    EXPECT_TRUE(IsZoomed(pellix.main));
    ASSERT_NE(pellix.TapeList(), nullptr);
    RECT list{};
    GetClientRect(pellix.TapeList(), &list);
    EXPECT_GT(list.bottom / UnitsY(8), 8);
    ExpectEveryPartInView(pellix);
}

TEST_F(MainWindow, AlwaysOnTopFollowsCtrlTTheMenuAndTheSystemMenu) {
    ASSERT_TRUE(pellix.Start());
    // Reads the style from the window on each call, so it tells the real state and not just the
    // check mark.
    auto topmost = [&] { return (GetWindowLongA(pellix.main, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };

    pellix.PostChar(20);  // Ctrl+T
    EXPECT_TRUE(topmost());
    EXPECT_TRUE(pellix.probe->Checked(IDM_ALWAYS_ON_TOP));
    EXPECT_TRUE(pellix.probe->Checked(IDM_ALWAYS_ON_TOP, true));

    // The same command id arrives here as a system command. The three ways are taken in turn, on,
    // off and on again, so each must toggle the state the one before left.
    SendMessageA(pellix.main, WM_SYSCOMMAND, IDM_ALWAYS_ON_TOP, 0);
    EXPECT_FALSE(topmost());
    EXPECT_FALSE(pellix.probe->Checked(IDM_ALWAYS_ON_TOP, true));

    pellix.Command(IDM_ALWAYS_ON_TOP);
    EXPECT_TRUE(topmost());
    EXPECT_TRUE(pellix.probe->Checked(IDM_ALWAYS_ON_TOP));
    EXPECT_TRUE(pellix.probe->Checked(IDM_ALWAYS_ON_TOP, true));
}

class MainWindowLocale : public MainWindow {
protected:
    void TearDown() override {
        // A null value deletes the key, so later tests no longer see the changed separators. It is
        // done here so that it happens even when an assertion ends the test early.
        WriteProfileStringA("Intl", "sDecimal", nullptr);
        WriteProfileStringA("Intl", "sThousand", nullptr);
        MainWindow::TearDown();
    }
};

TEST_F(MainWindowLocale, ANewDecimalCharacterIsShownAtOnceAndTypedAsThePoint) {
    ASSERT_TRUE(pellix.Start());
    pellix.Type("1234.5+");
    ASSERT_EQ(pellix.Entry(), "1,234.5");

    // Writing the profile tells no running program about it; the messages sent below do that.
    WriteProfileStringA("Intl", "sDecimal", ",");
    WriteProfileStringA("Intl", "sThousand", ".");
    // Another section changes nothing.
    SendMessageA(pellix.main, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>("windows"));
    EXPECT_EQ(pellix.Entry(), "1,234.5");
    EXPECT_EQ(ControlText(pellix.Panel(55), IDC_PAD_DECIMAL), ".");

    SendMessageA(pellix.main, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>("Intl"));
    EXPECT_EQ(pellix.Entry(), "1.234,5");
    EXPECT_EQ(ControlText(pellix.Panel(55), IDC_PAD_DECIMAL), ",");
    // Lines already on the tape are shown anew as well, not only the entry.
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"1.234,5\t +"}));

    // The locale's decimal character types the point: 0,25 + 0,5 = 0,75.
    pellix.Type("\x1b" "0,25+0,5=");
    EXPECT_EQ(pellix.Entry(), "0,75");
    Screenshot("main-window-decimal-comma");
}

TEST_F(MainWindow, AFileOnTheCommandLineIsImportedAsText) {
    const std::string file = WindowsDirectory() + "\\pellix-import.txt";
    {
        // Binary mode keeps "\r\n" as written, and the inner block closes the file before the
        // program is started on it.
        std::ofstream text(file, std::ios::binary);
        text << "12\r\n30\r\n";
    }
    // The quotes keep the path one argument even if it contains a blank.
    ASSERT_TRUE(pellix.Start("\"" + file + "\""));
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"12\t +", "30\t +"}));
    EXPECT_EQ(pellix.Entry(), "42");  // the calculation goes on from the imported lines
    RemoveFile(file);
}

TEST_F(MainWindow, ATapeFileOnTheCommandLineIsLoaded) {
    const std::string file = WindowsDirectory() + "\\pellix-start.px";
    {
        // "Pellix", version 3.1, two lines: 7 '+' and 7 'T'.
        std::ofstream tape(file, std::ios::binary);
        const unsigned char header[] = {'P', 'e', 'l', 'l', 'i', 'x', 0, 0x66, 0x66, 0x46, 0x40, 2, 0};
        tape.write(reinterpret_cast<const char*>(header), sizeof header);
        // Each line takes 4 + 8 + 2 + 2 = 16 bytes: two units, the value, the code and two
        // characters. The fields are written one by one, since a struct could bring padding with
        // it. With the 13 bytes of the header the file has 45 bytes.
        for (char op : {'+', 'T'}) {
            const double value = 7;
            const unsigned short units[2] = {241, 241};
            const unsigned short code = static_cast<unsigned char>(op);
            tape.write(reinterpret_cast<const char*>(units), sizeof units);
            tape.write(reinterpret_cast<const char*>(&value), sizeof value);
            tape.write(reinterpret_cast<const char*>(&code), sizeof code);
            tape.put(' ');
            tape.put(op);
        }
    }
    ASSERT_TRUE(pellix.Start(file));
    EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"7\t +", "7\t T"}));
    RemoveFile(file);
}

TEST_F(MainWindow, AMissingFileOnTheCommandLineIsReportedAndTheProgramStartsEmpty) {
    const std::string file = WindowsDirectory() + "\\no-such-tape.px";
    // The box comes up during the start, so the test meets it first and looks for the main window
    // only after it was answered.
    ASSERT_TRUE(pellix.program.Start(ProgramPath("pellix.exe"), file));
    HWND box = nullptr;
    const BoxInfo info = WaitForBox(pellix, &box);
    ASSERT_NE(box, nullptr);
    // Only the file's name is looked for, so the test does not depend on the wording around it.
    EXPECT_NE(info.text.find("no-such-tape.px"), std::string::npos) << info.text;
    EXPECT_EQ(info.icon, "warning");
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForNoDialog(pellix.program.Id()));
    pellix.main = WaitForWindow("Pellix", "Vantor's Pellix");
    ASSERT_NE(pellix.main, nullptr);
    WaitUntil([&] { return IsWindowVisible(pellix.main) != FALSE; });
    EXPECT_TRUE(IsWindowVisible(pellix.main));
    EXPECT_TRUE(pellix.Tape().empty());
}

TEST_F(MainWindow, WhenTheWindowCannotBeCreatedTheProgramSaysSoAndEndsWithAnError) {
    // Every program is kept from creating a window of the main class.
    const ProbeHook refused(WH_CBT, "RefuseMainWindowHook", 0);
    ASSERT_TRUE(refused.Ready());
    // No main window will ever appear, so only the process is started and the message box awaited.
    ASSERT_TRUE(pellix.program.Start(ProgramPath("pellix.exe")));
    HWND box = nullptr;
    const BoxInfo info = WaitForBox(pellix, &box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(info.text, "Could not create window");
    EXPECT_EQ(info.icon, "warning");
    EXPECT_EQ(info.buttons, (std::vector<std::string>{"OK"}));
    PressButton(box, IDOK);
    ASSERT_TRUE(pellix.program.WaitForExit());
    EXPECT_EQ(pellix.program.ExitCode(), 1u);
    // Checked after the end of the program: no window of the class may exist, this program's or
    // another's.
    EXPECT_EQ(FindWindowA("Pellix", nullptr), nullptr);
}

TEST_F(MainWindow, ClosingAsksAboutAnUnsavedTapeAndCancelKeepsTheProgramRunning) {
    ASSERT_TRUE(pellix.Start());
    // One line on the tape is enough to make it unsaved, which brings up the question on closing.
    pellix.Type("5+");

    // Posted, because a sent WM_CLOSE would not return until the question was answered, and it is
    // this test that answers it.
    PostMessageA(pellix.main, WM_CLOSE, 0, 0);
    HWND box = nullptr;
    BoxInfo info = WaitForBox(pellix, &box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(info.caption, "Confirmation");
    EXPECT_EQ(info.text, "Do you want to save the current tape before proceeding?");
    EXPECT_EQ(info.icon, "question");
    EXPECT_EQ(info.buttons, (std::vector<std::string>{"&Yes", "&No", "Cancel"}));
    PressButton(box, IDCANCEL);
    ASSERT_TRUE(WaitForNoDialog(pellix.program.Id()));
    EXPECT_TRUE(pellix.program.Running());
    EXPECT_TRUE(IsWindowVisible(pellix.main));

    // Asks a second time after the cancel, which also shows that the tape still counts as unsaved.
    PostMessageA(pellix.main, WM_CLOSE, 0, 0);
    info = WaitForBox(pellix, &box);
    ASSERT_NE(box, nullptr);
    PressButton(box, IDNO);
    ASSERT_TRUE(pellix.program.WaitForExit());
    EXPECT_EQ(pellix.program.ExitCode(), 0u);
}

// Closed with a menu open (by another program, or as Windows ends), the
// program ends all the same: under Wine a window destroyed inside its menu
// loop once took the quit message with it, and the program ran on unseen.
struct OpenMenuCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* keys;  // typed after the menu bar was entered ("" for the line menu)
    // How many menus must be open at once before the window is closed: 1 for a single menu, 2 with
    // a submenu.
    int menus;
    bool sent;  // WM_CLOSE sent rather than posted
};

class MainWindowClosedInAMenu : public MainWindow, public ::testing::WithParamInterface<OpenMenuCase> {};

TEST_P(MainWindowClosedInAMenu, EndsTheProgram) {
    const OpenMenuCase& c = GetParam();
    ASSERT_TRUE(pellix.Start());
    if (*c.keys) {
        // Posted, as the menu loop would hold a sent message until the menu closed. The characters
        // follow in the same queue and are taken by that loop.
        PostMessageA(pellix.main, WM_SYSCOMMAND, SC_KEYMENU, 0);
        for (const char* key = c.keys; *key; ++key) PostMessageA(pellix.main, WM_CHAR, *key, 0);
    } else {
        // As Shift+F10 asks for it, without keys whose release could reach
        // the question that closing asks.
        pellix.Type("10+\t");  // the line selected, the keyboard in the tape
        // -1 as the position is what Windows passes when the menu is asked for from the keyboard.
        PostMessageA(pellix.main, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pellix.main), -1);
    }
    // Closing must reach the program inside its menu loop, so the test waits until exactly the
    // expected menus are open.
    ASSERT_TRUE(WaitUntil([&] { return OpenMenus(pellix.program.Id()) == c.menus; }));
    // Sent without waiting for the answer: closing may ask about the tape.
    if (c.sent)
        SendNotifyMessageA(pellix.main, WM_CLOSE, 0, 0);
    else
        PostMessageA(pellix.main, WM_CLOSE, 0, 0);
    const bool ended = pellix.WaitForEnd();
    EXPECT_TRUE(ended);
    // A program that did not end is killed here, or TearDown would find it running and try to
    // close it in the ordinary way.
    if (!ended) pellix.program.Kill();
}

// Covers one and two levels of the menu bar and the line menu. The submenu and the line menu are
// closed both by a sent and by a posted message.
INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowClosedInAMenu,
                         ::testing::Values(OpenMenuCase{"MenuBarSent", "c", 1, true},
                                           OpenMenuCase{"SubmenuSent", "cc", 2, true},
                                           OpenMenuCase{"SubmenuPosted", "cc", 2, false},
                                           OpenMenuCase{"LineMenuSent", "", 1, true},
                                           OpenMenuCase{"LineMenuPosted", "", 1, false}),
                         [](const ::testing::TestParamInfo<OpenMenuCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindow, ASecondCopyRunsBesideTheFirst) {
    ASSERT_TRUE(pellix.Start());
    // TearDown knows only the fixture's `pellix`, so this copy is closed at the end of the test.
    Pellix second;
    ASSERT_TRUE(second.Start());
    EXPECT_NE(second.main, pellix.main);
    second.Type("2+");
    EXPECT_EQ(second.Entry(), "2");
    // The first copy must not have received what was typed into the second.
    EXPECT_EQ(pellix.Entry(), "0");
    EXPECT_TRUE(second.Close());
}

}  // namespace
