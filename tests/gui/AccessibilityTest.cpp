// The calculator as a screen reader hears it and as a keyboard user reaches
// it: read from this process through MSAA, as NVDA or Narrator read it, and
// driven by real keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/gui/CalculatorSession.h"
#include "tests/gui/MsaaClient.h"
#include "tests/gui/ProgramProbe.h"

using namespace calculator;

namespace {

// The comparison ignores case, as window class names do. A class name longer than 31 characters is
// cut short in the buffer, and if the call fails the buffer stays empty, so neither matches the
// names asked for here.
bool HasClass(HWND window, const char* name) {
    char found[32] = "";
    GetClassNameA(window, found, sizeof found);
    return lstrcmpiA(found, name) == 0;
}

// Every button of every shown panel.
std::vector<HWND> PanelButtons(HWND main) {
    std::vector<HWND> buttons;
    for (HWND panel = GetWindow(main, GW_CHILD); panel; panel = GetWindow(panel, GW_HWNDNEXT)) {
        // "#32770" is the system's class for dialogs, which the panels are. A hidden panel is
        // skipped with all its buttons, so the result depends on which panels are shown at the
        // time of the call.
        if (!HasClass(panel, "#32770") || !IsWindowVisible(panel)) continue;
        for (HWND control = GetWindow(panel, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
            if (HasClass(control, "Button") && IsWindowVisible(control)) buttons.push_back(control);
    }
    return buttons;
}

// Each test gets its own com and its own program in calc. Members are built in order of
// declaration and destroyed in reverse, so com is there before the session and outlasts it; msaa
// objects local to a test body are gone before either.
class Accessibility : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(calc.Start()); }
    HWND Button(int panelControl, int id) const { return GetDlgItem(calc.Panel(panelControl), id); }
    // Presses Tab (or Shift+Tab) until the focus is on `target`; false when
    // a whole round did not get there.
    bool TabTo(HWND target, bool backwards = false) const {
        // The focus is checked before each press, so a target that already has it costs no key.
        // The limit of 120 ends the search for a window Tab does not reach; it must stay above the
        // number of stops in a round.
        for (int presses = 0; presses < 120 && calc.Focus() != target; ++presses)
            backwards ? calc.PressShifted(VK_TAB) : calc.PressKey(VK_TAB);
        return calc.Focus() == target;
    }

    msaa::ComThread com;
    Session calc;
};

}  // namespace

TEST_F(Accessibility, EveryTapeLineIsReadByNameWithItsOperatorInWordsAndItsStates) {
    calc.Type(calc.Main(), "12+3=2-5=");
    // The two calculations leave eight lines, each total followed by a blank one. These fourteen
    // bring the tape to 22, so that it scrolls and has lines out of view.
    for (int i = 0; i < 14; ++i) calc.Type(calc.Main(), "7+");
    const HWND list = calc.TapeList();
    msaa::Object tape(list);
    ASSERT_TRUE(tape.Valid());
    const msaa::Element self = tape.Read();
    EXPECT_EQ(self.name, "Tape");
    EXPECT_EQ(self.role, ROLE_SYSTEM_LIST);

    const std::vector<msaa::Element> lines = tape.Children();
    ASSERT_EQ(static_cast<int>(lines.size()), calc.TapeCount());
    const std::vector<std::pair<std::string, std::string>> first = {
        {"12  +", "plus"},  {"3  =", "equals"},          {"15  T", "total"},  {"blank line", "blank line"},
        {"2  -", "minus"},  {"5  =", "equals"},          {"-3  T", "total"},  {"blank line", "blank line"},
        {"7  +", "plus"}};
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(lines[i].name, first[i].first) << "line " << i;
        EXPECT_EQ(lines[i].description, first[i].second) << "line " << i;
        EXPECT_EQ(lines[i].role, ROLE_SYSTEM_LISTITEM) << "line " << i;
        EXPECT_EQ(lines[i].action, "Edit") << "line " << i;
    }

    // Lines scrolled out of view are off-screen; nothing is selected yet.
    const int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    RECT client{};
    GetClientRect(list, &client);
    // The client rectangle starts at 0, so its bottom is its height. The division drops a partly
    // visible last line: 100 pixels with lines of 16 give 6 lines, and a seventh, cut off, counts
    // as off-screen below.
    const int shown = client.bottom / static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(top, 0) << "the tape must be longer than its view";
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const bool offscreen = i < top || i >= top + shown;
        EXPECT_EQ((lines[i].state & STATE_SYSTEM_OFFSCREEN) != 0, offscreen) << "line " << i;
        EXPECT_EQ(lines[i].state & STATE_SYSTEM_SELECTED, 0) << "line " << i;
    }

    // accSelect takes the focus and the selection to a line, whose state and
    // rectangle then say so.
    VARIANT child{};
    child.vt = VT_I4;
    // MSAA numbers children from 1, since 0 means the object itself, while list box indexes start
    // at 0. Child top + 2 is therefore index top + 1, the second line in view; the list box
    // messages below use the index.
    child.lVal = top + 2;
    ASSERT_EQ(tape.Get()->accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, child), S_OK);
    harness::Sync(calc.Main());
    EXPECT_EQ(calc.Focus(), list);
    // LB_GETSEL gives a positive value for a selected line, 0 for an unselected one and -1 on
    // error, so the test for more than 0 also rejects a bad index.
    EXPECT_GT(SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(top + 1), 0), 0);
    const long state = tape.Read(top + 2).state;
    EXPECT_NE(state & STATE_SYSTEM_SELECTED, 0);
    EXPECT_NE(state & STATE_SYSTEM_FOCUSED, 0);
    EXPECT_EQ(tape.Read(top + 1).state & (STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED), 0);
    long left = 0, upper = 0, width = 0, height = 0;
    ASSERT_EQ(tape.Get()->accLocation(&left, &upper, &width, &height, child), S_OK);
    RECT item{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(top + 1), reinterpret_cast<LPARAM>(&item));
    POINT corner{item.left, item.top};
    // LB_GETITEMRECT answers in client coordinates and accLocation in screen coordinates, so the
    // corner is converted before comparing. The height is a difference and needs no conversion.
    ClientToScreen(list, &corner);
    EXPECT_EQ(left, corner.x);
    EXPECT_EQ(upper, corner.y);
    EXPECT_EQ(height, item.bottom - item.top);
}

TEST_F(Accessibility, TheEntryLineAndEveryButtonSayWhatTheyAreAndButtonsPress) {
    calc.Type(calc.Main(), "56");
    msaa::Object entry(calc.Entry());
    ASSERT_TRUE(entry.Valid());
    EXPECT_EQ(entry.Read().name, "Entry");
    EXPECT_EQ(entry.Read().value, "56");

    const std::vector<HWND> buttons = PanelButtons(calc.Main());
    // An empty or short list would let the loop below pass without checking much, so the number of
    // buttons is settled first.
    ASSERT_GT(buttons.size(), 40u);
    for (HWND button : buttons) {
        msaa::Object object(button);
        ASSERT_TRUE(object.Valid());
        const msaa::Element heard = object.Read();
        std::string face = harness::WindowText(button);
        // The ampersand in a button's text marks its access key and is not part of the face as
        // seen, so it is removed before the face is compared with what is heard.
        face.erase(std::remove(face.begin(), face.end(), '&'), face.end());
        EXPECT_EQ(heard.role, ROLE_SYSTEM_PUSHBUTTON) << face;
        EXPECT_EQ(heard.action, "Press") << face;
        EXPECT_FALSE(heard.name.empty()) << face;
        const bool digit = face.size() == 1 && face[0] >= '0' && face[0] <= '9';
        // A digit is its own best name, so "7" may be read as "7". Every other face needs a name
        // that differs from it.
        if (!digit) {
            EXPECT_NE(heard.name, face) << "a reader would speak the face " << face;
        }
        // Position 0 means that the tip starts with the face; a face found further on in the
        // description fails.
        EXPECT_EQ(heard.description.find(face), 0u) << face << ": the tip, " << heard.description;
    }
    // The panel number finds the panel and the id the button inside it. Character ids are passed
    // as their codes: '7' is 55 as an id, which has nothing to do with the panel number 55 beside
    // it.
    const struct {
        int panel;
        int id;
        const char* name;
    } named[] = {
        {55, 8, "Remove the last digit typed (Backspace)"},
        {55, 'x', "Multiply (x or *)"},
        {55, '~', "Change the sign (~)"},
        {83, 'S', "Store in memory (S)"},
        {97, 'a', "Average of the selected tape lines (a)"},
        {55, '7', "7"},
    };
    for (const auto& n : named) EXPECT_EQ(msaa::Object(Button(n.panel, n.id)).Read().name, n.name);

    // The default action presses the button.
    msaa::Object seven(Button(55, '7'));
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    ASSERT_EQ(seven.Get()->accDoDefaultAction(self), S_OK);
    // S_OK alone does not show that the press has reached the entry line, so the text is polled
    // until the 7 has joined the 56 typed earlier.
    EXPECT_TRUE(harness::WaitUntil([&] { return calc.EntryText() == "567"; })) << calc.EntryText();
    EXPECT_EQ(entry.Read().value, "567");
}

TEST_F(Accessibility, EqualsAnnouncesTheNewLinesTheArrowKeysTheCaretLineAndAnEditTheNewTotal) {
    msaa::EventRecorder events(calc.ProcessId());
    ASSERT_TRUE(events.Hooked());
    calc.Type(calc.Main(), "12+3");
    // Typing "12+3" already raises events, the new line for 12 among them. Dropping them here
    // means that what is waited for below comes from the equals key.
    events.Clear();
    calc.Type(calc.Main(), "=");
    const HWND list = calc.TapeList();
    // The lines are 12 +, 3 = and 15 T, so the equals key created children 2 and 3. The blank line
    // after a total is not there yet; it comes with the next calculation.
    ASSERT_EQ(calc.TapeCount(), 3);
    EXPECT_TRUE(events.WaitFor(EVENT_OBJECT_CREATE, list, 2));
    EXPECT_TRUE(events.WaitFor(EVENT_OBJECT_CREATE, list, 3));
    EXPECT_TRUE(events.WaitFor(EVENT_OBJECT_VALUECHANGE, calc.Entry()));
    msaa::Object tape(list);
    EXPECT_EQ(tape.Read(3).name, "15  T");
    msaa::Object entry(calc.Entry());
    EXPECT_EQ(entry.Read().value, "15");

    // Tab gives the tape the focus on its top line; the arrow keys move the
    // caret line, which a reader hears as the focus.
    events.Clear();
    calc.PressKey(VK_TAB);
    ASSERT_EQ(calc.Focus(), list);
    EXPECT_TRUE(events.WaitFor(EVENT_OBJECT_FOCUS, list, 1));
    calc.PressKey(VK_DOWN);
    EXPECT_TRUE(events.WaitFor(EVENT_OBJECT_FOCUS, list, 2));
    EXPECT_TRUE(events.WaitFor(EVENT_OBJECT_SELECTION, list, 2));
    EXPECT_NE(tape.Read(2).state & STATE_SYSTEM_FOCUSED, 0);
    EXPECT_EQ(tape.Read(1).state & STATE_SYSTEM_SELECTED, 0);

    // The default action edits a line's number in place; taking the edit
    // renames the total, which the reader hears.
    VARIANT first{};
    first.vt = VT_I4;
    first.lVal = 1;
    ASSERT_EQ(tape.Get()->accDoDefaultAction(first), S_OK);
    HWND editor = nullptr;
    // The assignment inside the condition keeps the handle of the editor, a child window of the
    // list, once it appears; the steps below type into it.
    ASSERT_TRUE(harness::WaitUntil([&] { return (editor = FindWindowExA(list, nullptr, "Edit", nullptr)) != nullptr; }));
    harness::Sync(calc.Main());
    EXPECT_EQ(calc.Focus(), editor);
    EXPECT_EQ(msaa::Object(editor).Read().name, "Number");
    events.Clear();
    // The carriage return takes the edit. The first line becomes 20, so the total, child 3, goes
    // from 15 to 20 + 3 = 23 and has to announce its new name.
    calc.Type(editor, "20\r");
    EXPECT_TRUE(events.WaitFor(EVENT_OBJECT_NAMECHANGE, list, 3));
    EXPECT_EQ(tape.Read(1).name, "20  +");
    EXPECT_EQ(tape.Read(3).name, "23  T");
}

TEST_F(Accessibility, TabAndShiftTabGoRoundTheTapeTheEntryLineAndEveryButtonInTheOrderSeen) {
    calc.Type(calc.Main(), "5+");
    const HWND list = calc.TapeList();
    std::vector<HWND> round;
    calc.PressKey(VK_TAB);
    ASSERT_EQ(calc.Focus(), list);
    calc.WaitForPainted();
    harness::Screenshot("keyboard-focus-on-the-tape");
    // Each stop is noted before Tab leaves it, so the round starts with the tape and does not hold
    // it twice. The limit ends the loop if Tab never returns, and the assertion after it tells the
    // two endings apart.
    for (int presses = 0; presses < 120; ++presses) {
        round.push_back(calc.Focus());
        calc.PressKey(VK_TAB);
        if (calc.Focus() == list) break;
    }
    ASSERT_EQ(calc.Focus(), list) << "Tab came back to the tape";
    EXPECT_EQ(std::count(round.begin(), round.end(), calc.Entry()), 1);
    for (HWND button : PanelButtons(calc.Main()))
        EXPECT_EQ(std::count(round.begin(), round.end(), button), 1) << harness::WindowText(button);
    // The 2 are the tape and the entry line. With each button counted once above, an equal size
    // rules out any further stop.
    EXPECT_EQ(round.size(), PanelButtons(calc.Main()).size() + 2);
    for (std::size_t i = 1; i < round.size(); ++i) {
        RECT before{};
        RECT now{};
        GetWindowRect(round[i - 1], &before);
        GetWindowRect(round[i], &now);
        // Reading order: a later stop is lower down, or at exactly the same top and further right.
        // Controls in one row must therefore share their top to the pixel.
        EXPECT_TRUE(now.top > before.top || (now.top == before.top && now.left > before.left))
            << "stop " << i << " " << harness::WindowText(round[i]);
    }

    // Shift+Tab goes the other way round.
    calc.PressShifted(VK_TAB);
    EXPECT_EQ(calc.Focus(), round.back());
    calc.PressShifted(VK_TAB);
    EXPECT_EQ(calc.Focus(), round[round.size() - 2]);

    // Space presses the button with the focus, which keeps it; typed keys
    // still calculate.
    const HWND seven = Button(55, '7');
    ASSERT_TRUE(TabTo(seven));
    harness::Screenshot("keyboard-focus-on-a-button");
    calc.PressKey(VK_SPACE);
    EXPECT_EQ(calc.EntryText(), "7");
    EXPECT_EQ(calc.Focus(), seven);
    calc.PressKey('8');
    calc.PressKey(VK_RETURN);
    // The entry holds 78, from the 7 pressed with Space and the 8 typed, and the tape holds 5 +,
    // so Return gives 5 + 78 = 83. Return calculates here and does not press the focused button,
    // which would have added another 7.
    EXPECT_EQ(calc.EntryText(), "83");
    EXPECT_EQ(calc.Focus(), seven);

    // From the entry line, being edited in place, Tab goes on.
    ASSERT_TRUE(TabTo(calc.Entry(), true));
    calc.PressKey(VK_TAB);
    EXPECT_NE(calc.Focus(), calc.Entry());
    EXPECT_EQ(calc.EntryText(), "83");
}

namespace {
// High contrast with a scheme of white text on black in the program, for as
// long as the object lives, told to it as the system tells it (Wine itself
// keeps high contrast off and its colours for each process; the probe
// library answers from inside the program).
class HighContrastScheme {
public:
    explicit HighContrastScheme(HWND main)
        : main(main), probe(WH_CALLWNDPROC, "HighContrastProbeHook", GetWindowThreadProcessId(main, nullptr)) {
        // A WH_CALLWNDPROC hook sees messages that are sent, not posted ones, so this must stay
        // SendMessage. The hook is in place by now because members are built before the
        // constructor's body runs. Registering the same string gives the same message number in
        // every process.
        SendMessageA(main, RegisterWindowMessageA("PellixHighContrastProbe"), 1, 0);
    }
    // The destructor's body runs before the probe member is destroyed, so the hook is still there
    // to see the message that switches the scheme off.
    ~HighContrastScheme() { SendMessageA(main, RegisterWindowMessageA("PellixHighContrastProbe"), 0, 0); }
    bool Ready() const { return probe.Ready(); }

private:
    HWND main;
    harness::ProbeHook probe;
};

// These are written with red in the high byte, the reverse of a COLORREF, in which 0xFF0000 is
// blue.
constexpr unsigned Red = 0xFF0000;
constexpr unsigned DarkYellow = 0x808000;
constexpr unsigned White = 0xFFFFFF;
constexpr unsigned Black = 0x000000;
}  // namespace

TEST(AccessibilityHighContrast, TheTapeDrawsInTheSystemsColoursAndNegativesKeepTheirSign) {
    Session calc;
    ASSERT_TRUE(calc.Start({{"RedNegs", "1"}}));
    calc.Type(calc.Main(), "5-8=");
    calc.Type(calc.Main(), "7");
    calc.Type(calc.Main(), "#");
    const HWND list = calc.TapeList();
    calc.WaitForPainted();
    const Pixels before = CapturePixels(list);
    // Both colours must be on the tape beforehand, or finding none of them under high contrast
    // would prove nothing. The red comes from 5 - 8 = -3 with RedNegs set.
    ASSERT_GT(before.Count(Red, 0, before.height), 0) << "the negative total is red without high contrast";
    ASSERT_GT(before.Count(DarkYellow, 0, before.height), 0);

    {
        // The scheme lasts until the end of this block, where its destructor switches it off; the
        // pixels captured after the block depend on that.
        const HighContrastScheme scheme(calc.Main());
        ASSERT_TRUE(scheme.Ready());
        calc.WaitForPainted();
        harness::Screenshot("high-contrast");
        const Pixels shown = CapturePixels(list);
        EXPECT_EQ(shown.Count(Red, 0, shown.height), 0);
        EXPECT_EQ(shown.Count(DarkYellow, 0, shown.height), 0);
        // More than half of the list's pixels being black shows that the background itself has
        // changed, not just some text or lines.
        EXPECT_GT(shown.Count(Black, 0, shown.height), shown.width * shown.height / 2) << "the window colour";
        EXPECT_GT(shown.Count(White, 0, shown.height), 0) << "the lines are drawn in the window text colour";
        msaa::ComThread com;
        msaa::Object tape(list);
        // With red gone, the minus sign is what still marks the total, child 3, as negative.
        EXPECT_EQ(tape.Read(3).name, "-3  T");
    }
    calc.WaitForPainted();
    const Pixels after = CapturePixels(list);
    EXPECT_GT(after.Count(Red, 0, after.height), 0) << "red again once high contrast is off";
}
