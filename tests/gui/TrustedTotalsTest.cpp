// Totals that stay right on the roads a user takes: a checkbook saved, closed
// and continued in a second run; a receipt whose tax line follows an edit,
// also after the tape was saved and opened again; a tape opened while another
// syntax is in force; times counted after choosing them in the Units menu;
// the syntax mark on the entry line; Tape Configuration after the tape was
// stretched; Alt+F4 and Ctrl+O as real keys.
#include "tests/gui/PellixDriver.h"

#include <fstream>

using namespace harness;
using namespace pellix_test;

namespace {

using Lines = std::vector<std::string>;

std::string TapePath(const char* name) { return WindowsDirectory() + "\\" + name; }

// A tape file of no lines, so that the program starts with the tape named.
void WriteEmptyTape(const std::string& path) {
    std::ofstream(path, std::ios::binary) << std::string("Pellix\0\x66\x66\x46\x40\0\0", 13);
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

class TrustedTotals : public ::testing::Test {
protected:
    void TearDown() override {
        if (pellix.program.Running()) pellix.Close();
        RemoveFile(SettingsFile());
        for (const char* name : {"checkbook.px", "receipt.px", "adding.px"}) RemoveFile(TapePath(name));
    }
    // Starts a run with `syntax` in the settings, no tip and no question
    // about an unsaved tape, on the tape file `path` (none: an empty tape).
    void StartRun(const char* syntax, const std::string& path = "") {
        WriteSettings({{"Tips", "0"}, {"Exit Style", "1"}, {"Syntax", syntax}});
        ASSERT_TRUE(pellix.Start(path.empty() ? "" : Quoted(path)));
    }
    void EndRun() { ASSERT_TRUE(pellix.Close()); }
    // Types `value` into line `index` in place, as Modify Number does.
    void EditNumber(int index, const char* value) {
        SendMessageA(pellix.TapeList(), LB_SETSEL, FALSE, -1);
        SendMessageA(pellix.TapeList(), LB_SETSEL, TRUE, index);
        pellix.Command(IDM_MODIFY_NUMBER);
        HWND editor = FindWindowExA(pellix.TapeList(), nullptr, "Edit", nullptr);
        ASSERT_NE(editor, nullptr);
        SendChars(editor, std::string(value) + "\r");
        pellix.Settle();
    }
    std::string Mark() const { return WindowText(GetDlgItem(pellix.main, IDC_ENTRY_MARK)); }
    int OpenMenus() const { return harness::OpenMenus(pellix.program.Id()); }

    Pellix pellix;
};

}  // namespace

// Saved, closed and opened again the next day, the balance goes on.
TEST_F(TrustedTotals, ACheckbookContinuesInTheNextRun) {
    const std::string path = TapePath("checkbook.px");
    WriteEmptyTape(path);
    StartRun("262", path);
    pellix.Type("1000+250-75.5-s");
    ASSERT_EQ(pellix.Entry(), "674.5");
    pellix.Command(IDM_SAVE);
    EndRun();

    StartRun("262", path);
    EXPECT_EQ(pellix.Entry(), "674.5");
    pellix.Type("120-s");
    EXPECT_EQ(pellix.Tape(), (Lines{"1,000\t +", "250\t -", "75.5\t -", "674.5\t S", "120\t -", "554.5\t S"}));
    EXPECT_EQ(pellix.Entry(), "554.5");
    pellix.WaitForPainted();
    Screenshot("checkbook-second-run");
}

// The multiplication took the total shown; change an amount above and the
// tax and the total below follow, also once the tape was saved and opened.
TEST_F(TrustedTotals, AReceiptsTaxFollowsAnEditAlsoAfterReopening) {
    const std::string path = TapePath("receipt.px");
    WriteEmptyTape(path);
    StartRun("261", path);
    pellix.Type("10+20=x108%=");
    ASSERT_EQ(pellix.Tape(), (Lines{"10\t +", "20\t =", "30\t T", "", "30\t x", "1.08\t =", "32.4\t T"}));
    EditNumber(0, "15");
    EXPECT_EQ(pellix.Tape(), (Lines{"15\t +", "20\t =", "35\t T", "", "35\t x", "1.08\t =", "37.8\t T"}));
    pellix.Command(IDM_SAVE);
    EndRun();

    StartRun("261", path);
    EditNumber(1, "30");
    EXPECT_EQ(pellix.Tape(), (Lines{"15\t +", "30\t =", "45\t T", "", "45\t x", "1.08\t =", "48.6\t T"}));
    EXPECT_EQ(pellix.Entry(), "48.6");
    pellix.WaitForPainted();
    Screenshot("receipt-tax-edited");
}

// A tape made in the adding-machine syntax, opened while the calculator
// syntax is in force, is continued in its own syntax; the setting stays.
TEST_F(TrustedTotals, ATapeOpensInTheSyntaxItWasMadeIn) {
    const std::string path = TapePath("adding.px");
    WriteEmptyTape(path);
    StartRun("262", path);
    pellix.Type("100+50+s");
    pellix.Command(IDM_SAVE);
    EndRun();

    StartRun("261");
    EXPECT_EQ(Mark(), "Calc");
    ASSERT_TRUE(pellix.OpenThroughDialog(path));
    EXPECT_TRUE(pellix.probe->Checked(IDM_SYNTAX_ADDING));
    EXPECT_FALSE(pellix.probe->Checked(IDM_SYNTAX_CALC));
    EXPECT_EQ(Mark(), "Add");
    pellix.Type("25+s");
    EXPECT_EQ(pellix.Tape(), (Lines{"100\t +", "50\t +", "150\t S", "25\t +", "175\t S"}));
    EXPECT_EQ(StoredSetting("Syntax"), "261");
    pellix.WaitForPainted();
    Screenshot("opened-in-its-own-syntax");
}

// Minutes chosen from the menu: the sum of two times, at once and kept as
// the setting; back to plain numbers, a colon is refused.
TEST_F(TrustedTotals, TheUnitsMenuCountsTimes) {
    StartRun("261");
    EXPECT_TRUE(pellix.probe->Checked(IDM_UNITS_PLAIN));
    pellix.Command(IDM_UNITS_MINUTES);
    EXPECT_TRUE(pellix.probe->Checked(IDM_UNITS_MINUTES));
    EXPECT_FALSE(pellix.probe->Checked(IDM_UNITS_PLAIN));
    EXPECT_EQ(StoredSetting("Units"), "2422");
    EXPECT_EQ(Mark(), "Calc min");
    pellix.Type("7:45+8:10=");
    EXPECT_EQ(pellix.Entry(), "15:55");
    EXPECT_EQ(pellix.Tape(), (Lines{"07:45\t +", "08:10\t =", "15:55\t T"}));

    // The popup, opened from the keyboard for a look.
    pellix.Press({VK_MENU}, 'C', /*waitUntilHandled=*/false);
    ASSERT_TRUE(WaitUntil([&] { return OpenMenus() > 0; }));
    pellix.Press({}, 'U', false);
    ASSERT_TRUE(WaitUntil([&] { return OpenMenus() > 1; }));
    pellix.probe->WaitForPainted();
    Screenshot("units-menu");
    pellix.Press({}, VK_ESCAPE, false);
    pellix.Press({}, VK_ESCAPE, false);
    ASSERT_TRUE(WaitUntil([&] { return OpenMenus() == 0; }));
    pellix.Settle();

    pellix.Command(IDM_UNITS_PLAIN);
    EXPECT_EQ(StoredSetting("Units"), "241");
    EXPECT_EQ(Mark(), "Calc");
    pellix.Type("\x1b" "7:45");
    EXPECT_EQ(pellix.Entry(), "745");
}

// The mark names the syntax in the entry line's left corner, beside the
// number; the title stays as it was.
TEST_F(TrustedTotals, TheEntryLineShowsTheSyntax) {
    StartRun("263");
    const std::string title = WindowText(pellix.main);
    HWND mark = GetDlgItem(pellix.main, IDC_ENTRY_MARK);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(Mark(), "RPN");
    const RECT markRect = ClientRect(pellix.main, mark);
    const RECT editRect = ClientRect(pellix.main, pellix.EntryControl());
    EXPECT_LE(markRect.right, editRect.left);
    EXPECT_EQ(markRect.top, editRect.top);
    EXPECT_GT(editRect.right - editRect.left, 4 * (markRect.right - markRect.left));
    pellix.Type("1234567.89=");
    pellix.WaitForPainted();
    Screenshot("syntax-mark-rpn");
    pellix.Command(IDM_SYNTAX_ADDING);
    EXPECT_EQ(Mark(), "Add");
    pellix.Command(IDM_SYNTAX_CALC);
    EXPECT_EQ(Mark(), "Calc");
    EXPECT_EQ(WindowText(pellix.main), title);
    pellix.WaitForPainted();
    Screenshot("syntax-mark-calc");
}

// Stretched to the screen's height, the tape shows more lines than the old
// limit of 25, and Tape Configuration takes that count as it is.
TEST_F(TrustedTotals, TapeConfigurationTakesTheStretchedLineCount) {
    StartRun("261");
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(pellix.main, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT frame = pellix.Frame();
    SetWindowPos(pellix.main, nullptr, frame.left, monitor.rcWork.top, frame.right - frame.left,
                 monitor.rcWork.bottom - monitor.rcWork.top, SWP_NOZORDER);
    pellix.Settle();
    ASSERT_NE(pellix.TapeList(), nullptr);
    RECT list{};
    GetClientRect(pellix.TapeList(), &list);
    const int lines = list.bottom / UnitsY(8);
    ASSERT_GT(lines, 25) << "the screen is too small for this test";

    PostCommand(pellix.main, IDM_TAPE_CONFIG);
    HWND dialog = WaitForDialog(pellix.program.Id());
    ASSERT_NE(dialog, nullptr);
    Sync(dialog);
    EXPECT_EQ(ControlText(dialog, IDC_HIST_LINES), std::to_string(lines));
    const std::string label = ControlText(dialog, IDC_HIST_LINES_LABEL);
    const int most = std::atoi(label.c_str() + std::string("# of &Lines (1-").size());
    EXPECT_EQ(label, "# of &Lines (1-" + std::to_string(most) + "):");
    EXPECT_GE(most, lines);
    Screenshot("tape-configuration-stretched");

    SetDlgItemTextA(dialog, IDC_HIST_LINES, std::to_string(most + 1).c_str());
    PressButton(dialog, IDOK);
    HWND box = nullptr;
    WaitUntil([&] {
        for (HWND window : WindowsOfProcess(pellix.program.Id(), "#32770"))
            if (window != dialog && IsWindowVisible(window)) box = window;
        return box != nullptr;
    });
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadBox(box).text, "Number lines must be between 1 and " + std::to_string(most) + "!");
    PressButton(box, IDOK);
    WaitUntil([&] { return !IsWindowVisible(box); });

    SetDlgItemTextA(dialog, IDC_HIST_LINES, std::to_string(lines).c_str());
    PressButton(dialog, IDOK);
    ASSERT_TRUE(WaitForNoDialog(pellix.program.Id()));
    pellix.Settle();
    GetClientRect(pellix.TapeList(), &list);
    EXPECT_EQ(list.bottom / UnitsY(8), lines);
}

// Alt+F4 asks about the unsaved tape as closing does: Cancel keeps the
// window, No closes it.
TEST_F(TrustedTotals, AltF4Closes) {
    WriteSettings({{"Tips", "0"}, {"Exit Style", "2"}});
    ASSERT_TRUE(pellix.Start());
    pellix.Type("5+");
    pellix.Press({VK_MENU}, VK_F4, /*waitUntilHandled=*/false);
    HWND box = nullptr;
    EXPECT_EQ(WaitForBox(pellix, &box).text, "Do you want to save the current tape before proceeding?");
    ASSERT_NE(box, nullptr);
    PressButton(box, IDCANCEL);
    ASSERT_TRUE(WaitForNoDialog(pellix.program.Id()));
    pellix.Settle();
    EXPECT_TRUE(IsWindowVisible(pellix.main));
    EXPECT_EQ(OpenMenus(), 0);

    pellix.Press({VK_MENU}, VK_F4, false);
    ASSERT_NE(WaitForBox(pellix, &box).text, "");
    pellix.probe.reset();
    PressButton(box, IDNO);
    EXPECT_TRUE(pellix.program.WaitForExit());
}

// Ctrl+O opens the open dialog; the menu shows the key.
TEST_F(TrustedTotals, CtrlOOpens) {
    StartRun("261");
    EXPECT_EQ(pellix.probe->Text(IDM_OPEN), "&Open...\tCtrl+O");
    pellix.Press({VK_CONTROL}, 'O', /*waitUntilHandled=*/false);
    HWND dialog = WaitForDialog(pellix.program.Id());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(dialog), "Open");
    PressButton(dialog, IDCANCEL);
    EXPECT_TRUE(WaitForNoDialog(pellix.program.Id()));
}
