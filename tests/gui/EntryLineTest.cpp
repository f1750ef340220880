/*
 * Drives the entry line of a running calculator and checks what typing straight into the edit
 * control does, compared with typing to the main window. Keyboard focus shows the state: it stays
 * on the edit while editing goes on and returns to the main window once the edit is committed or
 * cancelled. The fixture starts the program for each test, which then places the caret or
 * selection before sending keys. The last test needs stored settings at startup, so it starts its
 * own session.
 */
#include "tests/gui/CalculatorSession.h"

#include <gtest/gtest.h>

#include <string>

using namespace calculator;

namespace {

class EntryLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(calc.Start());
        edit = calc.Entry();
        ASSERT_NE(edit, nullptr);
    }

    // Clicks into the entry line and replaces its text by `text`.
    void EditInPlace(const std::string& text) {
        calc.ClickInto(edit);
        ASSERT_EQ(calc.Focus(), edit);
        calc.Select(edit, 0, -1);
        calc.Type(edit, text);
    }
    // A key's control id is its character code, as with '4' or 'x'; clear entry has the id 12
    // instead.
    HWND PadButton(int id) const { return GetDlgItem(calc.Panel('7'), id); }

    Session calc;
    HWND edit = nullptr;
};

}  // namespace

TEST_F(EntryLine, IsARightAlignedBorderlessEditBesideTheSyntaxMarkInsideABlackFrame) {
    HWND frame = calc.EntryFrame();
    ASSERT_NE(frame, nullptr);
    // Edit and syntax mark are both direct children of the main window, so their rectangles can be
    // compared exactly.
    EXPECT_EQ(GetParent(edit), calc.Main());
    const RECT outer = RectInParent(frame);
    EXPECT_NEAR(outer.left, DialogX(4), 1);
    EXPECT_NEAR(outer.right - outer.left, DialogX(108), 1);
    EXPECT_NEAR(outer.bottom - outer.top, DialogY(12), 1);
    // The syntax mark takes the left corner, the number the rest.
    const RECT mark = RectInParent(GetDlgItem(calc.Main(), 2440));
    EXPECT_NEAR(mark.left - outer.left, DialogX(2), 1);
    EXPECT_EQ(harness::WindowText(GetDlgItem(calc.Main(), 2440)), "Calc");
    const RECT inner = RectInParent(edit);
    EXPECT_EQ(inner.left, mark.right);
    EXPECT_EQ(inner.top, mark.top);
    EXPECT_NEAR(inner.top - outer.top, DialogY(2), 1);
    EXPECT_NEAR(outer.right - inner.right, DialogX(2), 1);
    EXPECT_NEAR(outer.bottom - inner.bottom, DialogY(2), 1);

    const LONG style = GetWindowLongA(edit, GWL_STYLE);
    EXPECT_TRUE(style & ES_RIGHT);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_FALSE(style & WS_BORDER);
    EXPECT_EQ(calc.EntryText(), "0");
    harness::Screenshot("entry-line");
}

TEST_F(EntryLine, SignIsTakenInFrontAfterAnExponentOrOverTheWholeText) {
    EditInPlace("123");
    calc.Select(edit, 0, 0);
    calc.Type(edit, "-");
    EXPECT_EQ(calc.EntryText(), "-123") << "in front of the digits";
    calc.Select(edit, 0, -1);
    calc.Type(edit, "-");
    EXPECT_EQ(calc.EntryText(), "-") << "replacing the whole text";
    // The caret stands behind the lone minus, so the text grows to "-5e+2", which Enter turns into
    // -500.
    calc.Type(edit, "5e");
    calc.Type(edit, "+");
    EXPECT_EQ(calc.EntryText(), "-5e+") << "after the exponent letter";
    calc.Type(edit, "2");
    EXPECT_EQ(calc.Focus(), edit);
    calc.Type(edit, "\r");
    EXPECT_EQ(calc.EntryText(), "-500");
    EXPECT_EQ(calc.Focus(), calc.Main());
}

TEST_F(EntryLine, SignInsideTheDigitsCommitsAndActsAsTheOperator) {
    EditInPlace("123");
    // Between 1 and 2 a minus cannot be a sign: the whole 123 is committed, and 123 - 23 gives
    // 100.
    calc.Select(edit, 1, 1);
    calc.Type(edit, "-");
    EXPECT_EQ(calc.Focus(), calc.Main());
    calc.Type(calc.Main(), "23=");
    EXPECT_EQ(calc.EntryText(), "100");
}

TEST_F(EntryLine, EnterCommitsAndPerformsEqualsEscRestoresAndReturnsTheFocus) {
    calc.Type(calc.Main(), "5+");
    EditInPlace("7");
    calc.Type(edit, "\r");
    EXPECT_EQ(calc.EntryText(), "12");

    // Esc must bring back the 3: 12 + 3 is 15, whereas a surviving 99 would give 111.
    calc.Type(calc.Main(), "+3");
    EditInPlace("99");
    calc.Type(edit, "\x1b");
    EXPECT_EQ(calc.EntryText(), "3");
    EXPECT_EQ(calc.Focus(), calc.Main());
    calc.Type(calc.Main(), "=");
    EXPECT_EQ(calc.EntryText(), "15");
}

TEST_F(EntryLine, PadButtonsTypeIntoTheEditAndClearEntryKeepsEditing) {
    EditInPlace("8");
    calc.Click(PadButton('4'));
    EXPECT_EQ(calc.EntryText(), "84");
    EXPECT_EQ(calc.Focus(), edit);
    calc.Click(PadButton(12));
    EXPECT_EQ(calc.EntryText(), "0");
    EXPECT_EQ(calc.Focus(), edit) << "CE does not end the edit";
    // The 6 replaces the 0 left by CE, so the product is 6 x 2 = 12.
    calc.Click(PadButton('6'));
    calc.Click(PadButton('x'));  // not a number character: commits and multiplies
    EXPECT_EQ(calc.Focus(), calc.Main());
    calc.Type(calc.Main(), "2=");
    EXPECT_EQ(calc.EntryText(), "12");
}

// (Menu states cannot be read from another process under Wine, so the check
// mark of item 259 is not looked at here.)
TEST(EntryLineAutoDec, StoredSettingFillsTheDecimalsAndTheCommandSwitchesItOff) {
    Session calc;
    ASSERT_TRUE(calc.Start({{"Decimals", "2"}, {"AutoDec", "1"}}));
    calc.Type(calc.Main(), "1234");
    EXPECT_EQ(calc.EntryText(), "12.34");
    harness::SendCommand(calc.Main(), 259);
    EXPECT_EQ(calc.EntryText(), "12.34");
    // The literal is split because "\x1b5" would read the 5 as part of the hex escape. With
    // automatic decimals still on, the 5 would not stay a plain 5.
    calc.Type(calc.Main(), "\x1b" "5");
    EXPECT_EQ(calc.EntryText(), "5");
}
