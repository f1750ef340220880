/*
 * Checks the calculator's panels from outside: where their controls are, what their buttons send,
 * where the focus goes, and what the memory and trigonometry bars show after being hidden. The
 * expected layout is kept in dialog units and turned into pixels only when compared with the
 * running windows. A panel is found through the id of a control on it, and a hidden panel has no
 * window, so handles are looked up again after it is shown. Focus changes arrive through an event
 * hook that fills one shared list, which has to be pumped and cleared around each action measured.
 * The locale test starts its own session, because it changes the profile before the calculator
 * runs.
 */
#include "tests/gui/CalculatorSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace calculator;

namespace {

struct Control {
    int id;
    const char* caption;
    // Relative to the panel and not to the main window.
    int x, y, width, height;  // dialog units
};

// The expected shape of one panel. Its first control's id is used to find the panel in the running
// program, so `controls` must not be empty and must start with an id that no other panel has.
struct PanelTemplate {
    const char* name;
    int heightUnits;
    std::vector<Control> controls;
};

// Every push button of a one-row bar: 20 x 12 at x 0, 22, 44, 66, 88.
std::vector<Control> Row(std::vector<std::pair<int, const char*>> buttons) {
    std::vector<Control> row;
    int x = 0;
    for (const auto& button : buttons) {
        row.push_back({button.first, button.second, x, 0, 20, 12});
        // Leaves 2 units between buttons 20 wide, so a fifth button ends at 88 + 20 = 108, the
        // full width of a panel.
        x += 22;
    }
    return row;
}

// The digits' ids are their character codes, '0' being 48 and '7' 55, so a test can write
// Button(55, '7') for the 7 on the panel that holds control 55.
std::vector<PanelTemplate> Templates() {
    std::vector<Control> memory = Row({{83, "MS"}, {82, "MR"}, {67, "MC"}, {65, "M+"}});
    // The indicator is no push button and has its own place and size, so it is added after Row has
    // laid out the four buttons.
    memory.push_back({1000, "", 90, 2, 16, 8});
    std::vector<Control> trig = {{1004, "Deg", 1, 0, 23, 9}, {1005, "Rad", 28, 0, 23, 9},
                                 {1008, "Inv", 61, 0, 21, 9}, {1009, "H&yp", 85, 0, 23, 9}};
    // Starts again at the left edge for the second row, which is at y 11, below the four switches,
    // and ends at 23, the bar's height.
    int x = 0;
    for (const auto& button : std::vector<std::pair<int, const char*>>{
             {1001, "Sin"}, {1002, "C&os"}, {1003, "Tan"}, {1006, "Pi"}, {1007, "Ln"}}) {
        trig.push_back({button.first, button.second, x, 11, 20, 12});
        x += 22;
    }
    return {
        {"NUMPAD", 54, {{55, "7", 0, 0, 20, 12},   {56, "8", 22, 0, 20, 12},   {57, "9", 44, 0, 20, 12},
                        {52, "4", 0, 14, 20, 12},  {53, "5", 22, 14, 20, 12},  {54, "6", 44, 14, 20, 12},
                        {49, "1", 0, 28, 20, 12},  {50, "2", 22, 28, 20, 12},  {51, "3", 44, 28, 20, 12},
                        {48, "0", 0, 42, 42, 12},  {46, ".", 44, 42, 20, 12},  {27, "C", 68, 0, 12, 12},
                        {12, "CE", 82, 0, 12, 12}, {8, "<-", 96, 0, 12, 12},   {43, "+", 68, 14, 12, 12},
                        {120, "x", 82, 14, 12, 12}, {37, "%", 96, 14, 12, 12}, {45, "-", 68, 28, 12, 12},
                        {47, "/", 82, 28, 12, 12}, {126, "+/-", 96, 28, 12, 12}, {61, "=", 68, 42, 26, 12},
                        {115, "S", 96, 42, 12, 12}}},
        {"MEMBAR", 12, memory},
        {"FINBAR", 12, Row({{76, "Loan"}, {80, "Pmt"}, {73, "Inv"}, {70, "Fund"}, {68, "Dflt"}})},
        {"FUNCBAR", 12, Row({{114, "1/X"}, {94, "X^Y"}, {113, "S&qrt"}, {102, "N!"}, {108, "Log"}})},
        {"STATBAR", 12, Row({{97, "Ave"}, {99, "Cnt"}, {109, "Su&m"}, {100, "Dev"}, {117, "Use"}})},
        {"TRIGBAR", 23, trig},
    };
}

// Allows one pixel either way for position and size, because units are rounded when they become
// pixels and the two sides need not round alike. `what` names the control in the failure message.
void ExpectNear(const RECT& actual, int x, int y, int width, int height, const std::string& what) {
    EXPECT_NEAR(actual.left, x, 1) << what;
    EXPECT_NEAR(actual.top, y, 1) << what;
    EXPECT_NEAR(actual.right - actual.left, width, 1) << what;
    EXPECT_NEAR(actual.bottom - actual.top, height, 1) << what;
}

// Walks the direct children from sibling to sibling, so it also counts those that have no id to
// look them up by.
int ControlCount(HWND dialog) {
    int count = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++count;
    return count;
}

// The windows that received the keyboard focus, in order, as reported to
// an out-of-context event hook while the driver pumps its messages.
std::vector<HWND> focusEvents;

// Ignores the event's kind because the hook asks for focus events alone. It is called on the
// thread that set the hook, while that thread reads its messages, so the list needs no lock.
void CALLBACK RecordFocus(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
    focusEvents.push_back(window);
}

// The events come while the program handles what it is sent, so once it has
// handled everything so far they are all in this thread's queue.
void PumpEvents(HWND main) {
    // The program must have finished its work first; otherwise the loop could find the queue empty
    // before the last events had come.
    harness::Sync(main);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

class Panels : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(calc.Start()); }
    // `panelControl` is the id of any control on the wanted panel. The window is looked up at each
    // call, so the result is right even when the panel was hidden and shown in between.
    HWND Button(int panelControl, int id) const { return GetDlgItem(calc.Panel(panelControl), id); }
    void PressAlt(char letter) const { calc.PressKey(static_cast<WORD>(letter), true); }
    bool Checked(HWND button) const {
        // Starts as unchecked, so a program that does not answer in time reads as not ticked.
        DWORD_PTR state = 0;
        SendMessageTimeoutA(button, BM_GETCHECK, 0, 0, SMTO_NORMAL, harness::Patience, &state);
        return state == BST_CHECKED;
    }

    Session calc;
};

}  // namespace

TEST_F(Panels, EachPanelHasItsTemplatesControlsAt108UnitsWide) {
    harness::Screenshot("panels-all-shown");
    for (const PanelTemplate& panel : Templates()) {
        HWND dialog = calc.Panel(panel.controls.front().id);
        ASSERT_NE(dialog, nullptr) << panel.name;
        EXPECT_TRUE(IsWindowVisible(dialog)) << panel.name;
        const LONG style = GetWindowLongA(dialog, GWL_STYLE);
        EXPECT_EQ(style & (WS_CAPTION | WS_BORDER | WS_THICKFRAME), 0) << panel.name;
        const RECT place = RectInParent(dialog);
        // The panel's own place must match exactly; only the controls inside are allowed a pixel
        // of difference.
        EXPECT_EQ(place.left, DialogX(4)) << panel.name;
        EXPECT_EQ(place.right - place.left, DialogX(108)) << panel.name;
        EXPECT_EQ(place.bottom - place.top, DialogY(panel.heightUnits)) << panel.name;

        for (const Control& c : panel.controls) {
            const std::string what = std::string(panel.name) + " control " + std::to_string(c.id);
            HWND control = GetDlgItem(dialog, c.id);
            ASSERT_NE(control, nullptr) << what;
            // The decimal button shows the locale's character, so its caption depends on the
            // machine; the locale test at the end checks it under known settings.
            if (c.id != 46) {
                EXPECT_EQ(harness::WindowText(control), c.caption) << what;
            }
            ExpectNear(RectInParent(control), DialogX(c.x), DialogY(c.y), DialogX(c.width), DialogY(c.height), what);
        }
    }
    // The memory bar's indicator sits in a black frame of its own.
    HWND memory = calc.Panel(1000);
    // Four buttons, the indicator and the frame around it.
    EXPECT_EQ(ControlCount(memory), 6);
    EXPECT_EQ(GetWindowLongA(GetDlgItem(memory, 1000), GWL_STYLE) & SS_TYPEMASK, SS_CENTER);
}

TEST_F(Panels, AButtonSendsItsKeyCodeAndLeavesTheFocusInTheMainWindow) {
    calc.Click(Button(55, '7'));
    calc.Click(Button(55, '8'));
    EXPECT_EQ(calc.EntryText(), "78");
    EXPECT_EQ(calc.Focus(), calc.Main());

    calc.Click(Button(55, 27));
    EXPECT_EQ(calc.EntryText(), "0");
    // Function keys of the other bars reach the engine the same way.
    calc.Type(calc.Main(), "16");
    // Works on the 16 just typed, so the entry becomes 4. The button is on another panel than the
    // digits and still reaches the same engine.
    calc.Click(Button(114, 113));  // S&qrt
    EXPECT_EQ(calc.EntryText(), "4");
    EXPECT_EQ(calc.Focus(), calc.Main());
}

TEST_F(Panels, TypingAKeyFlashesItsButtonOnceAndClickingFlashesNothing) {
    // Limited to the calculator's process, with thread 0 meaning all its threads, so focus changes
    // in other programs are not recorded.
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, RecordFocus,
                                         calc.ProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    // Takes in the focus events of the start-up, so that clearing the list leaves only what the
    // typing causes.
    PumpEvents(calc.Main());
    focusEvents.clear();
    calc.Type(calc.Main(), "7*\r");
    PumpEvents(calc.Main());
    // Copied before the list is cleared, because the clicks that follow are recorded in the same
    // one.
    const std::vector<HWND> typed = focusEvents;
    focusEvents.clear();
    calc.Click(Button(55, '9'));
    PumpEvents(calc.Main());
    const std::vector<HWND> clicked = focusEvents;
    UnhookWinEvent(hook);

    // A flash shows as the button getting the keyboard focus for a moment, so counting its handle
    // among the events counts its flashes.
    auto flashed = [&](const std::vector<HWND>& events, HWND button) {
        return std::count(events.begin(), events.end(), button);
    };
    EXPECT_EQ(flashed(typed, Button(55, '7')), 1);
    EXPECT_EQ(flashed(typed, Button(55, 'x')), 1) << "'*' flashes the x button";
    EXPECT_EQ(flashed(typed, Button(55, '=')), 1) << "Enter flashes the = button";
    EXPECT_EQ(flashed(clicked, Button(55, '7')), 0);
    EXPECT_EQ(calc.Focus(), calc.Main());
}

TEST_F(Panels, MemoryIndicatorShowsStoresAndStartsBlankWhenTheBarIsShownAgain) {
    HWND indicator = Button(1000, 1000);
    EXPECT_EQ(harness::WindowText(indicator), "");
    calc.Type(calc.Main(), "5");
    calc.Click(Button(1000, 'S'));
    EXPECT_EQ(harness::WindowText(indicator), "M");
    calc.Click(Button(1000, 'C'));
    EXPECT_EQ(harness::WindowText(indicator), "");
    // Stores 5 again, because the click before it cleared the memory.
    calc.Click(Button(1000, 'S'));

    harness::SendCommand(calc.Main(), 213);  // hide
    EXPECT_EQ(calc.Panel(1000), nullptr);
    harness::SendCommand(calc.Main(), 213);  // show again
    ASSERT_NE(calc.Panel(1000), nullptr);
    // Looked up again, as `indicator` names a window of the bar that was hidden. The new one is
    // blank although the memory still holds 5, which the recall below proves.
    EXPECT_EQ(harness::WindowText(Button(1000, 1000)), "");
    // Esc clears the entry first, so the 5 that appears afterwards can only come from the memory.
    calc.Type(calc.Main(), "\x1b");
    calc.Click(Button(1000, 'R'));
    EXPECT_EQ(calc.EntryText(), "5");
}

TEST_F(Panels, TrigonometrySwitchesFollowClicksAndKeyboardCommandsAlsoWhileHidden) {
    HWND degrees = Button(1004, 1004);
    EXPECT_TRUE(Checked(degrees));
    calc.Click(Button(1004, 1005));
    EXPECT_TRUE(Checked(Button(1004, 1005)));
    EXPECT_FALSE(Checked(degrees));
    EXPECT_EQ(calc.Focus(), calc.Main());

    harness::SendCommand(calc.Main(), 216);
    EXPECT_EQ(calc.Panel(1004), nullptr);
    harness::SendCommand(calc.Main(), 216);
    ASSERT_NE(calc.Panel(1004), nullptr);
    EXPECT_TRUE(Checked(Button(1004, 1005))) << "radians survive hiding";

    // Alt+D back to degrees; Alt+I with the bar hidden; then Sin takes arcsine.
    PressAlt('D');
    // `degrees` belongs to the bar that was hidden, so the switch is looked up on the new one.
    EXPECT_TRUE(Checked(Button(1004, 1004)));
    harness::SendCommand(calc.Main(), 216);
    PressAlt('I');
    harness::SendCommand(calc.Main(), 216);
    EXPECT_FALSE(Checked(Button(1004, 1008))) << "a new bar shows Inv cleared";
    calc.Type(calc.Main(), "0.5");
    calc.Click(Button(1004, 1001));
    // The sine of 30 degrees is 0.5, so 30 shows that both the inverse set while the bar was
    // hidden and the change back to degrees were in force.
    EXPECT_EQ(calc.EntryText(), "30");

    // Inv on the bar is ticked while set and cleared by its use.
    calc.Click(Button(1004, 1008));
    EXPECT_TRUE(Checked(Button(1004, 1008)));
    calc.Type(calc.Main(), "1");
    calc.Click(Button(1004, 1003));
    // The arctangent of 1 is 45 degrees. The inverse counts for one function only, so the switch
    // must be clear again afterwards.
    EXPECT_EQ(calc.EntryText(), "45");
    EXPECT_FALSE(Checked(Button(1004, 1008)));
}

TEST(PanelsLocale, DecimalButtonShowsTheLocaleCharacterAndStillSendsThePoint) {
    // The user's own separators are kept to be written back at the end; an empty string here means
    // that the profile had no entry.
    char saved[8] = {};
    GetProfileStringA("Intl", "sDecimal", "", saved, sizeof saved);
    char savedThousands[8] = {};
    GetProfileStringA("Intl", "sThousand", "", savedThousands, sizeof savedThousands);
    WriteProfileStringA("Intl", "sDecimal", ",");
    // The point becomes the thousands separator, so that the two characters differ while the comma
    // is the decimal one.
    WriteProfileStringA("Intl", "sThousand", ".");
    {
        // Started after the profile was changed, and in a block of its own, so that the session is
        // over before the old settings are written back.
        Session calc;
        ASSERT_TRUE(calc.Start());
        // The id stays 46, the code of '.', whatever character the button shows.
        HWND point = GetDlgItem(calc.Panel(55), 46);
        EXPECT_EQ(harness::WindowText(point), ",");
        calc.Type(calc.Main(), "1");
        calc.Click(point);
        calc.Type(calc.Main(), "5");
        EXPECT_EQ(calc.EntryText(), "1,5");
        harness::Screenshot("panels-comma-locale");
    }
    // A null value removes the entry, so a profile that had none gets none, instead of an empty
    // one.
    WriteProfileStringA("Intl", "sDecimal", saved[0] ? saved : nullptr);
    WriteProfileStringA("Intl", "sThousand", savedThousands[0] ? savedThousands : nullptr);
}
