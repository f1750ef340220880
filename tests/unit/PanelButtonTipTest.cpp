#include "entry/PanelButtonTip.h"

#include <gtest/gtest.h>

#include "resources/ids.h"

namespace {

// The entries of the calculator's accelerator table that reach panel keys or
// take characters before they are typed.
const std::vector<AcceleratorKey> Accelerators = {
    {0x00, 12, IDM_CLEAR},                       // Ctrl+L, a character
    {0x00, 19, IDM_SAVE},                        // Ctrl+S
    {0x05, 0x08, IDM_CLEAR_ENTRY},               // Shift+Backspace
    {0x01, 0x70, IDM_HELP_KEY},                  // F1
    {0x10, 's', IDC_TRIG_SIN},                   // Alt+S
    {0x10, 'l', IDC_TRIG_LN},                    // Alt+L
    {0x10, 'd', IDC_TRIG_DEG},                   // Alt+D
};

TEST(PanelButtonTip, NamesTheButtonWhatItDoesAndEveryKeyThatDoesTheSame) {
    struct Case {
        const char* caption;
        std::uint16_t code;
        const char* tip;
    } cases[] = {
        {"MS", 'S', "MS: store in memory (S)"},
        {"=", '=', "=: equals (= or Enter)"},
        {"S", 's', "S: sub-total (s or Ctrl+Enter)"},
        {"x", 'x', "x: multiply (x or *)"},
        {"%", '%', "%: percent (% or p)"},
        {"C", IDC_PAD_CLEAR, "C: clear the calculation and draw a break line (Esc)"},
        {"<-", IDC_PAD_BACKSPACE, "<-: remove the last digit typed (Backspace)"},
        // Ctrl+L clears the tape before it could type code 12.
        {"CE", IDC_PAD_CLEAR_ENTRY, "CE: clear the entry (Shift+Backspace)"},
        {"S&qrt", 'q', "Sqrt: square root (q)"},
        {"Log", 'l', "Log: common logarithm; with Inv, ten to the power (l)"},
        {"Ln", IDC_TRIG_LN, "Ln: natural logarithm; with Inv, e to the power (Alt+L)"},
        {"Deg", IDC_TRIG_DEG, "Deg: angles in degrees (Alt+D)"},
        // A trigonometry key missing from the table has no key to name.
        {"Tan", IDC_TRIG_TAN, "Tan: tangent"},
        {",", IDC_PAD_DECIMAL, ",: decimal point (.)"},
        {"?", 1010, "?"},
    };
    for (const Case& c : cases) EXPECT_EQ(PanelButtonTip(c.caption, c.code, Accelerators), c.tip) << c.caption;
}

TEST(PanelButtonTip, AccessibleNamesSayWhatTheButtonDoesNotItsFace) {
    struct Case {
        const char* caption;
        std::uint16_t code;
        const char* name;
    } cases[] = {
        {"<-", IDC_PAD_BACKSPACE, "Remove the last digit typed (Backspace)"},
        {"x", 'x', "Multiply (x or *)"},
        {"+/-", '~', "Change the sign (~)"},
        {"MS", 'S', "Store in memory (S)"},
        {"Ave", 'a', "Average of the selected tape lines (a)"},
        {"Tan", IDC_TRIG_TAN, "Tangent"},
        // Digits say themselves; an unknown button keeps its face.
        {"7", '7', "7"},
        {"&?", 1010, "?"},
    };
    for (const Case& c : cases) EXPECT_EQ(PanelButtonName(c.caption, c.code, Accelerators), c.name) << c.caption;
}

}  // namespace
