/*
 * Tests the tape's list box from outside: keys, clicks and commands go to a running calculator,
 * and the results are read back through list messages, screen pixels and the clipboard. Each test
 * starts its own session and takes the list handle from it; points and pixel rows are worked out
 * from the top index and the item height, so they hold for the current scroll position. An
 * in-place editor is an Edit child of the list, and its disappearance tells that the edit is over.
 * TapeText uses both selection and clipboard, so a test selects its line again before the next
 * command.
 */
#include "tests/gui/CalculatorSession.h"

#include <gtest/gtest.h>

#include <string>

using namespace calculator;

namespace {

// Colours are written as 0xRRGGBB, the reverse of a Windows COLORREF, where red is 0x0000FF.
constexpr unsigned Red = 0xFF0000;
constexpr unsigned DarkYellow = 0x808000;

class TapeView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(calc.Start());
        list = calc.TapeList();
        ASSERT_NE(list, nullptr);
    }

    LRESULT ListSend(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        // A message that times out returns this 0, which a caller cannot tell from a real zero.
        DWORD_PTR result = 0;
        SendMessageTimeoutA(list, message, wParam, lParam, SMTO_NORMAL, harness::Patience, &result);
        return static_cast<LRESULT>(result);
    }
    int ItemHeight() const { return static_cast<int>(ListSend(LB_GETITEMHEIGHT)); }
    int TopIndex() const { return static_cast<int>(ListSend(LB_GETTOPINDEX)); }
    // The middle of a line's number or of its operator column, in the list's
    // client coordinates.
    POINT NumberOf(int line) const {
        RECT client{};
        GetClientRect(list, &client);
        return {client.right / 3, (line - TopIndex()) * ItemHeight() + ItemHeight() / 2};
    }
    POINT OperatorOf(int line) const {
        RECT client{};
        GetClientRect(list, &client);
        // The column ends DialogX(1) before the right edge; going back half its width from there
        // gives its middle.
        const int column = DialogX(12) - 1;
        return {client.right - DialogX(1) - column / 2, (line - TopIndex()) * ItemHeight() + ItemHeight() / 2};
    }
    // The tape as Select All and Copy give it, one "number\top" per line.
    std::string TapeText() const {
        // The commands must run in this order, and the clipboard is read last. Whatever it held
        // before is lost.
        harness::SendCommand(calc.Main(), 392);
        harness::SendCommand(calc.Main(), 32);
        harness::SendCommand(calc.Main(), 391);
        return harness::ClipboardText();
    }
    void SelectOnly(int line) const {
        // In a list with extended selection, LB_SETSEL adds to what is selected, so everything is
        // cleared first; index -1 means all lines.
        ListSend(LB_SETSEL, FALSE, -1);
        ListSend(LB_SETSEL, TRUE, line);
    }
    // LB_GETSEL gives -1 for an index that does not exist, which counts as not selected here.
    bool IsSelected(int line) const { return ListSend(LB_GETSEL, static_cast<WPARAM>(line)) > 0; }
    // The in-place editor laid over a line, or 0.
    HWND Editor() const { return FindWindowExA(list, nullptr, "Edit", nullptr); }
    HWND OpenEditorBy(POINT at) const {
        calc.MouseClick(list, at, false, 2);
        return Editor();
    }
    // Counts pixels of a colour in a line as the screen shows it (after the
    // window's drawing has reached the screen).
    int ColourInLine(unsigned colour, int line) const {
        // The pixels come from the screen, so a capture before the painting is done would count
        // the old picture.
        calc.WaitForPainted();
        const Pixels pixels = CapturePixels(list);
        const int top = (line - TopIndex()) * ItemHeight();
        return pixels.Count(colour, top, top + ItemHeight());
    }

    Session calc;
    HWND list = nullptr;
};

}  // namespace

TEST_F(TapeView, IsAnOwnerDrawnExtendedSelectionListShowingEightLines) {
    const LONG style = GetWindowLongA(list, GWL_STYLE);
    for (LONG bit : {WS_BORDER, LBS_NOTIFY, LBS_OWNERDRAWFIXED, LBS_EXTENDEDSEL, LBS_WANTKEYBOARDINPUT})
        EXPECT_EQ(style & bit, bit) << std::hex << bit;
    // Without LBS_HASSTRINGS, LB_GETTEXT yields item data and not text, so TapeText goes through
    // the clipboard instead.
    EXPECT_EQ(style & LBS_HASSTRINGS, 0);
    const RECT place = RectInParent(list);
    EXPECT_EQ(place.left, DialogX(4));
    EXPECT_EQ(place.top, DialogY(4));
    EXPECT_EQ(place.right - place.left, DialogX(108));
    EXPECT_EQ(ItemHeight(), DialogY(8));
    RECT client{};
    GetClientRect(list, &client);
    EXPECT_EQ(client.bottom, 8 * ItemHeight()) << "eight whole lines";

    calc.Type(calc.Main(), "1+2+3+4+5+6+7+8+9+10+11=");
    // Eleven numbers and the total make 12 lines; with 8 in view the top index is 12 - 8 = 4.
    EXPECT_EQ(calc.TapeCount(), 12);
    EXPECT_EQ(TopIndex(), 4) << "lines 5 to 12 show, the newest at the bottom";
    EXPECT_EQ(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL, WS_VSCROLL) << "a scroll bar once lines are hidden";
    calc.WaitForPainted();
    harness::Screenshot("tape-view-lines");
}

TEST_F(TapeView, NegativesAreRedWhenChosenNumberOnlyLinesDarkYellow) {
    calc.Type(calc.Main(), "5-8=");
    ASSERT_EQ(TapeText(), "5\t -\r\n8\t =\r\n-3\t T\r\n");
    EXPECT_EQ(ColourInLine(Red, 0), 0);
    EXPECT_GT(ColourInLine(Red, 2), 0);
    SelectOnly(2);
    EXPECT_GT(ColourInLine(Red, 2), 0) << "red on the highlight too";
    harness::Screenshot("tape-view-red-selected");
    ListSend(LB_SETSEL, FALSE, -1);

    harness::SendCommand(calc.Main(), 23);  // negatives red off
    EXPECT_EQ(ColourInLine(Red, 2), 0);

    harness::SendCommand(calc.Main(), 35);  // a blank line at the end
    SelectOnly(3);
    harness::SendCommand(calc.Main(), 371);
    ASSERT_NE(Editor(), nullptr);
    calc.Type(Editor(), "-4\r");
    EXPECT_EQ(TapeText(), "5\t -\r\n8\t =\r\n-3\t T\r\n-4\t #\r\n");
    EXPECT_GT(ColourInLine(DarkYellow, 3), 0);
    harness::Screenshot("tape-view-number-only");
}

TEST_F(TapeView, DoubleClickEditsANumberAndTheTotalsFollow) {
    calc.Type(calc.Main(), "5+8=");
    HWND editor = OpenEditorBy(NumberOf(0));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(GetWindowLongA(editor, GWL_STYLE) & ES_RIGHT);
    EXPECT_EQ(calc.Focus(), editor);
    EXPECT_EQ(harness::WindowText(editor), "5");
    harness::Screenshot("tape-view-number-editor");
    // The typed 7 replaces the 5 instead of joining it, and Return commits it: the total goes from
    // 13 to 7 + 8 = 15.
    calc.Type(editor, "7\r");
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(TapeText(), "7\t +\r\n8\t =\r\n15\t T\r\n");

    // Esc leaves the line as it was.
    editor = OpenEditorBy(NumberOf(1));
    ASSERT_NE(editor, nullptr);
    calc.Type(editor, "9\x1b");
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(TapeText(), "7\t +\r\n8\t =\r\n15\t T\r\n");
}

TEST_F(TapeView, OperatorColumnTakesTheFirstOperatorKeyAtOnce) {
    calc.Type(calc.Main(), "5+8=");
    HWND editor = OpenEditorBy(OperatorOf(0));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(GetWindowLongA(editor, GWL_STYLE) & ES_CENTER);
    EXPECT_EQ(harness::WindowText(editor), " +");
    calc.Type(editor, "a");  // not an operator: beeps, the edit goes on
    EXPECT_EQ(Editor(), editor);
    calc.Type(editor, "\x1b");  // Esc gives up
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(TapeText(), "5\t +\r\n8\t =\r\n13\t T\r\n");
    editor = OpenEditorBy(OperatorOf(0));
    ASSERT_NE(editor, nullptr);
    // No Return follows: the operator key itself ends the edit. The tape shows * as x, and the
    // total becomes 5 x 8 = 40.
    calc.Type(editor, "*");
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(TapeText(), "5\t x\r\n8\t =\r\n40\t T\r\n");

    // The total's number cannot be edited, only its operator.
    calc.MouseClick(list, NumberOf(2), false, 2);
    HWND box = harness::WaitForDialog(calc.ProcessId());
    ASSERT_NE(box, nullptr);
    const harness::BoxInfo info = harness::ReadBox(box);
    EXPECT_EQ(info.text, "You cannot directly edit calculated values.  Try changing the preceding entries.");
    EXPECT_EQ(info.caption, "Suggestion");
    harness::PressButton(box, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
    editor = OpenEditorBy(OperatorOf(2));
    ASSERT_NE(editor, nullptr);
    calc.Type(editor, "T");
    EXPECT_EQ(TapeText(), "5\t x\r\n8\t =\r\n40\t T\r\n") << "the same operator changes nothing";
}

TEST_F(TapeView, InsertDeleteCutAndMakeBreakChangeTheLinesAndRecalculate) {
    calc.Type(calc.Main(), "1+2+3=");
    SelectOnly(1);
    // The blank line goes in before the selected one, so "2 +" moves from index 1 to 2.
    harness::SendCommand(calc.Main(), 35);
    EXPECT_EQ(TapeText(), "1\t +\r\n\r\n2\t +\r\n3\t =\r\n6\t T\r\n");

    SelectOnly(2);
    harness::SendCommand(calc.Main(), 34);
    // The blank line takes no part in the sum: 1 + 3 = 4.
    EXPECT_EQ(TapeText(), "1\t +\r\n\r\n3\t =\r\n4\t T\r\n");

    SelectOnly(0);
    harness::SendCommand(calc.Main(), 31);
    // Must be read before TapeText, whose Copy replaces what Cut left on the clipboard.
    EXPECT_EQ(harness::ClipboardText(), "1\t +\r\n");
    EXPECT_EQ(TapeText(), "\r\n3\t =\r\n3\t T\r\n");

    // The literal is split because a hex escape takes every hex digit that follows: "\x1b4" would
    // be read as one character.
    calc.Type(calc.Main(), "\x1b" "4+5=");  // Esc leaves a break line
    SelectOnly(4);
    harness::SendCommand(calc.Main(), 374);
    EXPECT_EQ(calc.TapeCount(), 7);
    EXPECT_EQ(TapeText(), "\r\n3\t =\r\n3\t T\r\n\r\n\r\n5\t =\r\n5\t T\r\n") << "4 + became a break";
}

TEST_F(TapeView, RightButtonSelectsTheLineUnderThePointerAndOpensItsMenu) {
    calc.MouseClick(list, NumberOf(0), true);
    HWND box = harness::WaitForDialog(calc.ProcessId());
    ASSERT_NE(box, nullptr) << "no line to act on";
    const harness::BoxInfo info = harness::ReadBox(box);
    EXPECT_EQ(info.text, "Place the mouse over an existing tape line and click the right mouse button.");
    EXPECT_EQ(info.caption, "Suggestion");
    harness::PressButton(box, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));

    calc.Type(calc.Main(), "1+2+3=");
    SelectOnly(3);
    calc.MouseClick(list, NumberOf(1), true);
    EXPECT_TRUE(IsSelected(1));
    EXPECT_FALSE(IsSelected(3));
    // #32768 is the window class Windows gives to popup menus.
    std::vector<HWND> menus = harness::WindowsOfProcess(calc.ProcessId(), "#32768");
    bool shown = false;
    for (HWND menu : menus) shown = shown || IsWindowVisible(menu);
    EXPECT_TRUE(shown) << "the tape-line menu";
    harness::Screenshot("tape-view-line-menu");
    calc.PressKey(VK_ESCAPE);
    calc.PressKey(VK_ESCAPE);
}

TEST_F(TapeView, TabSelectsTheTopVisibleLineAndTypedKeysReturnToTheCalculator) {
    calc.Type(calc.Main(), "1+2+3+4+5+6+7+8+9+10=");
    calc.Type(calc.Main(), "\t");
    EXPECT_EQ(calc.Focus(), list);
    EXPECT_TRUE(IsSelected(TopIndex()));
    EXPECT_EQ(ListSend(LB_GETSELCOUNT), 1);

    // The list has the focus at this moment, yet the digit must end up in the entry line.
    calc.PressKey('7');
    EXPECT_EQ(calc.Focus(), calc.Main());
    EXPECT_EQ(calc.EntryText(), "7");
}

TEST_F(TapeView, ClickingAnEmptyTapeHandsTheFocusBackToTheMainWindow) {
    calc.MouseClick(list, {10, 10});
    EXPECT_EQ(calc.Focus(), calc.Main());
}

TEST_F(TapeView, ResizingTheWindowFitsWholeLinesAndHidesTheTapeWhenNoneFits) {
    calc.Type(calc.Main(), "1+2+3+4+5+6+7+8+9+10=");
    RECT window{};
    GetWindowRect(calc.Main(), &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    auto resize = [&](int newHeight) {
        SetWindowPos(calc.Main(), nullptr, 0, 0, width, newHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        harness::Sync(calc.Main());
    };

    // Three and a half lines are added to the eight; the half is given up, which leaves 11 and a
    // window only three lines higher.
    resize(height + 3 * ItemHeight() + ItemHeight() / 2);
    ASSERT_NE(calc.TapeList(), nullptr);
    RECT client{};
    GetClientRect(calc.TapeList(), &client);
    EXPECT_EQ(client.bottom, 11 * ItemHeight()) << "three more whole lines";
    GetWindowRect(calc.Main(), &window);
    EXPECT_EQ(window.bottom - window.top, height + 3 * ItemHeight()) << "the window snaps to whole lines";

    // Taking away all eight lines and two pixels more leaves no room for even one.
    resize(height - 8 * ItemHeight() - 2);
    EXPECT_EQ(calc.TapeList(), nullptr) << "not one line fits";
    resize(height);
    ASSERT_NE(calc.TapeList(), nullptr);
    // The list was gone in between, so the handle is fetched again before ItemHeight sends to it.
    list = calc.TapeList();
    EXPECT_EQ(calc.TapeCount(), 11) << "the lines came back with the list";
    GetClientRect(list, &client);
    EXPECT_EQ(client.bottom, 8 * ItemHeight());
}

// A pasted page of digits is cut to what each editor reads back (a number
// editor then refuses what does not fit its one row), and the window goes on
// answering: an edit control lays out its whole line, which for tens of
// thousands of characters takes minutes.
TEST_F(TapeView, APastedPageOfDigitsIsCutToWhatEachEditorHolds) {
    ASSERT_TRUE(harness::SetClipboardText(std::string(35108, '7')));
    calc.Type(calc.Main(), "5+6+");
    const struct {
        const char* name;
        int command;  // opens the editor on line 0; 0 for the entry line
        int holds;
    } cases[] = {{"operator editor", 372, 3}, {"number editor", 371, 327}, {"entry line", 0, 327}};
    for (const auto& c : cases) {
        HWND editor = calc.Entry();
        if (c.command) {
            SelectOnly(0);
            harness::SendCommand(calc.Main(), c.command);
            editor = Editor();
        } else {
            // The entry line needs the focus, because the paste command goes to the field being
            // edited.
            calc.ClickInto(editor);
        }
        ASSERT_NE(editor, nullptr) << c.name;
        calc.Select(editor, 0, -1);
        harness::SendCommand(calc.Main(), 770);  // Edit > Paste into the field being edited
        DWORD_PTR length = 0;
        // This is the check for a hang: a window still busy laying out the pasted text lets the
        // message time out, and the test stops here.
        ASSERT_TRUE(SendMessageTimeoutA(editor, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, harness::Patience, &length))
            << c.name << ": the window does not answer";
        EXPECT_LE(length, static_cast<DWORD_PTR>(c.holds)) << c.name;
        // Esc drops the pasted text and closes an in-place editor, so the next case starts afresh
        // and the tape ends up unchanged.
        calc.Type(editor, "\x1b");
    }
    EXPECT_EQ(TapeText(), "5\t +\r\n6\t +\r\n");
}

// A line selected while another one is edited (here by another program, as
// the demonstration does) takes the edit once the tape has been painted: the
// selection's painting returns at once, and the recalculation that follows,
// with the error box of its 5 / 0, runs after it.
TEST_F(TapeView, ALineSelectedBehindAnEditorTakesTheEditAfterPainting) {
    calc.Type(calc.Main(), "1+2=5/0=");
    HWND box = harness::WaitForDialog(calc.ProcessId());
    ASSERT_NE(box, nullptr);
    harness::PressButton(box, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
    HWND editor = OpenEditorBy(NumberOf(0));
    ASSERT_NE(editor, nullptr);
    // No Return, so the edit is still pending when another line gets selected.
    calc.Type(editor, "7");

    ListSend(LB_SETSEL, TRUE, 1);
    DWORD_PTR result = 0;
    // Sent with a timeout on purpose: if the recalculation ran inside the painting, its error box
    // would hold this call until the time ran out.
    EXPECT_TRUE(SendMessageTimeoutA(list, WM_PAINT, 0, 0, SMTO_NORMAL, harness::Patience, &result))
        << "painting the selected line waits for nothing";
    box = harness::WaitForDialog(calc.ProcessId());
    ASSERT_NE(box, nullptr) << "the recalculation runs into 5 / 0";
    EXPECT_EQ(harness::ReadBox(box).text, "Value Outside of Legal Range!");
    harness::PressButton(box, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
    // The editor may outlast the box for a moment, so its end is waited for.
    EXPECT_TRUE(harness::WaitUntil([&] { return Editor() == nullptr; }));
    // The first sum takes three lines of six characters each, 18 in all, and now reads 7 + 2 = 9.
    // The rest belongs to the failed division and is not compared.
    EXPECT_EQ(TapeText().substr(0, 18), "7\t +\r\n2\t =\r\n9\t T\r\n");
}
