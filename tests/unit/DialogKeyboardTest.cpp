// Every dialog of both programs can be worked from the keyboard: each control
// that takes input is a Tab stop (a group of radio buttons by its first one),
// and each button, check box and radio button has a mnemonic, except a
// dialog's lone button, which Enter and Esc press.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/HelpPages.h"

namespace {
struct Control {
    std::string dialog;
    std::string kind;  // the statement, or the class of a CONTROL statement
    std::string caption;
    std::string line;  // the whole statement, for the styles
};

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

std::string FirstQuoted(const std::string& line, std::size_t from = 0) {
    const std::size_t open = line.find('"', from);
    const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

// The controls of every DIALOG in `script`, a statement continued on the
// next line joined to its first.
std::vector<Control> DialogControls(const std::string& script) {
    std::vector<Control> controls;
    std::istringstream lines(script);
    std::string line;
    std::string dialog;
    bool inside = false;
    while (std::getline(lines, line)) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        line = line.substr(first);
        if (line.find(" DIALOG ") != std::string::npos) dialog = line.substr(0, line.find(' '));
        if (line == "BEGIN" || StartsWith(line, "BEGIN")) inside = !dialog.empty();
        if (StartsWith(line, "END")) inside = false;
        if (!inside || line == "BEGIN") continue;
        if (line.back() == ',' || line.back() == '|') {
            std::string more;
            std::getline(lines, more);
            line += " " + more;
        }
        Control control{dialog, line.substr(0, line.find_first_of(" \t")), FirstQuoted(line), line};
        if (control.kind == "CONTROL") {
            const std::size_t afterCaption = line.find('"', line.find('"') + 1) + 1;
            control.kind = FirstQuoted(line, afterCaption);
        }
        controls.push_back(control);
    }
    return controls;
}

bool Has(const Control& control, const char* style) { return control.line.find(style) != std::string::npos; }

// Whether the control starts a group: its WS_GROUP, or a static text's own.
bool StartsGroup(const Control& c) {
    const bool text = c.kind == "LTEXT" || c.kind == "RTEXT" || c.kind == "CTEXT";
    return (Has(c, "WS_GROUP") && !Has(c, "NOT WS_GROUP")) || (text && !Has(c, "NOT WS_GROUP"));
}
}  // namespace

TEST(DialogKeyboard, EveryInputIsATabStopAndEveryButtonHasItsMnemonic) {
    for (const char* file : {"resources/dialogs.rc", "resources/finance.rc", "resources/installer_dialogs.rc"}) {
        const std::vector<Control> controls = DialogControls(SourceFile(file));
        ASSERT_GT(controls.size(), 10u) << file;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            const std::string what = std::string(file) + " " + c.dialog + ": " + c.line;
            const bool pushButton = c.kind == "PUSHBUTTON" || c.kind == "DEFPUSHBUTTON";
            const bool radio = c.kind == "AUTORADIOBUTTON";
            const bool input = pushButton || radio || c.kind == "EDITTEXT" || c.kind == "AUTOCHECKBOX" ||
                               c.kind == "Edit" || c.kind == "Button";
            if (!input) continue;
            // A radio button after the first of its group is reached by the
            // arrow keys.
            bool followsInGroup = false;
            for (std::size_t j = i; radio && j-- > 0 && !StartsGroup(controls[j + 1]);)
                if (controls[j].kind == "AUTORADIOBUTTON") followsInGroup = true;
            if (followsInGroup) continue;
            EXPECT_FALSE(Has(c, "NOT WS_TABSTOP")) << what;
            if (c.kind == "Edit" || c.kind == "Button") EXPECT_TRUE(Has(c, "WS_TABSTOP")) << what;

            int buttons = 0;
            for (const Control& other : controls)
                if (other.dialog == c.dialog && (other.kind == "PUSHBUTTON" || other.kind == "DEFPUSHBUTTON")) ++buttons;
            const bool loneButton = pushButton && buttons == 1;
            const bool captioned = c.kind != "EDITTEXT" && c.kind != "Edit";
            if (captioned && !loneButton) EXPECT_NE(c.caption.find('&'), std::string::npos) << what;
            // A text field is reached by the mnemonic of the label before it.
            const bool labelled = i > 0 && controls[i - 1].kind == "LTEXT" && !controls[i - 1].caption.empty();
            if (c.kind == "EDITTEXT" && labelled)
                EXPECT_NE(controls[i - 1].caption.find('&'), std::string::npos) << what << " after " << controls[i - 1].line;
        }
    }
}
