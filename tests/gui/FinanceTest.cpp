// The financial calculators in the running calculator: opened from the
// finance panel and the keyboard, starting from the entry line's value,
// computing on Calculate and recording the calculation on the tape.
#include "tests/gui/CalculatorSession.h"
#include "tests/gui/ProgramProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace calculator;

namespace {

constexpr int Calculate = IDOK;
constexpr int Close = IDCANCEL;
constexpr int Rate = 102;
constexpr int Years = 103;
constexpr int Record = 105;
constexpr int FinancePanelLoan = 76;
constexpr int SelectAll = 392;
constexpr int DeselectAll = 391;
constexpr int Copy = 32;

// Every window text inside a dialog (labels, fields, buttons).
std::set<std::string> TextsIn(HWND dialog) {
    std::set<std::string> texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        texts.insert(harness::WindowText(child));
    return texts;
}

LRESULT SendTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, harness::Patience, &result);
    return static_cast<LRESULT>(result);
}

bool Checked(HWND dialog, int id) { return SendTo(GetDlgItem(dialog, id), BM_GETCHECK) == BST_CHECKED; }

class Finance : public ::testing::Test {
protected:
    // Starts the calculator; recorded tapes are dropped at exit unasked.
    void Start(std::map<std::string, std::string> settings = {}) {
        settings.emplace("Exit Style", "1");
        ASSERT_TRUE(calc.Start(std::move(settings)));
    }

    // Types a number into the calculator's entry line.
    void Enter(const std::string& number) const { calc.Type(calc.Main(), number); }

    // Types the key letter into the main window; the dialog it opens.
    HWND OpenByKey(char key) {
        PostMessageA(calc.Main(), WM_CHAR, static_cast<unsigned char>(key), 1);
        return Opened();
    }
    // Clicks the finance panel's button; the dialog it opens. The click is
    // posted: the button does not return from it while the dialog runs.
    HWND OpenByButton(int id) {
        HWND button = GetDlgItem(calc.Panel(FinancePanelLoan), id);
        if (!button) return nullptr;
        PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        return Opened();
    }
    HWND Opened() {
        dialog = harness::WaitForDialog(calc.ProcessId());
        if (dialog) harness::Sync(dialog);
        return dialog;
    }

    std::string Field(int id) const { return harness::ControlText(dialog, id); }
    // Replaces a field's text as a user does: select it all and type.
    void Type(int id, const std::string& text) const {
        HWND field = GetDlgItem(dialog, id);
        SendTo(field, EM_SETSEL, 0, -1);
        calc.Type(field, text);
    }
    // Sets a check box or radio button (the dialog reads their states only
    // when it calculates); a radio button's partner is cleared.
    void Check(int id, bool on, int partner = 0) const {
        SendTo(GetDlgItem(dialog, id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED);
        if (partner) SendTo(GetDlgItem(dialog, partner), BM_SETCHECK, BST_UNCHECKED);
    }
    void Press(int id) const { harness::PressButtonAndWait(dialog, id); }
    void CloseDialog() {
        Press(Close);
        EXPECT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
        harness::Sync(calc.Main());
        dialog = nullptr;
    }

    // The tape as Select All and Copy give it, one "number\top" per line.
    std::string TapeText() const {
        if (calc.TapeCount() == 0) return "";
        harness::SendCommand(calc.Main(), SelectAll);
        harness::SendCommand(calc.Main(), Copy);
        harness::SendCommand(calc.Main(), DeselectAll);
        return harness::ClipboardText();
    }
    // Re-enters every tape line (Select All, then the Use key): the engine
    // computes the recorded key sequence again and appends what it makes.
    std::string ReusedTape() const {
        harness::SendCommand(calc.Main(), SelectAll);
        Enter("u");
        harness::SendCommand(calc.Main(), DeselectAll);
        return TapeText();
    }

    // A screenshot once the windows have painted what they were sent.
    void Shot(const std::string& name) const {
        calc.WaitForPainted();
        harness::Screenshot(name);
    }

    Session calc;
    HWND dialog = nullptr;
};

struct DialogLook {
    char key;
    const char* caption;
    std::set<std::string> texts;  // labels, buttons and check boxes it shows
    std::map<int, std::string> controls;  // every control id of the template, with its class
};

const DialogLook Looks[] = {
    {'L', "Loan Calculator",
     {"Loan Am&ount", "&Interest Rate", "&Duration (Years)", "Monthly &Payment", "Calculate", "&Loan Amount",
      "&Monthly Payment", "&Record on Tape", "C&alculate", "&Close", "&Help"},
     {{101, "Edit"}, {102, "Edit"}, {103, "Edit"}, {104, "Edit"}, {105, "Button"}, {106, "Button"},
      {109, "Button"}, {1, "Button"}, {2, "Button"}, {998, "Button"}}},
    {'I', "Investment Calculator",
     {"&Initial Investment", "Interest Ra&te", "&Duration (Years)", "&Monthly Addition", "Accumulated Total",
      "&Record on Tape", "C&alculate", "&Close", "&Help"},
     {{101, "Edit"}, {102, "Edit"}, {103, "Edit"}, {104, "Edit"}, {105, "Button"}, {106, "Static"},
      {1, "Button"}, {2, "Button"}, {998, "Button"}}},
    {'F', "Retirement Calculator",
     {"&Monthly Withdrawal", "&Interest Rate", "&Duration (Years)", "Funds Needed", "&Record on Tape", "C&alculate",
      "&Close", "&Help"},
     {{101, "Static"}, {102, "Edit"}, {103, "Edit"}, {104, "Edit"}, {105, "Button"}, {1, "Button"},
      {2, "Button"}, {998, "Button"}}},
    {'D', "Inflation Calculator",
     {"Initial Am&ount", "I&nflation Rate", "&Duration (Years)", "Final A&mount", "Calculate", "&Initial Amount",
      "&Final Amount", "&Record on Tape", "C&alculate", "&Close", "&Help"},
     {{101, "Edit"}, {102, "Edit"}, {103, "Edit"}, {104, "Button"}, {105, "Button"}, {107, "Edit"},
      {108, "Button"}, {1, "Button"}, {2, "Button"}, {998, "Button"}}},
};

}  // namespace

TEST_F(Finance, EachPanelButtonOpensItsDialogWithItsControls) {
    Start();
    for (const DialogLook& look : Looks) {
        SCOPED_TRACE(look.caption);
        ASSERT_NE(OpenByButton(look.key), nullptr);
        EXPECT_EQ(harness::WindowText(dialog), look.caption);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), calc.Main());
        const std::set<std::string> texts = TextsIn(dialog);
        for (const std::string& text : look.texts) EXPECT_TRUE(texts.count(text)) << text;
        for (const auto& [id, className] : look.controls) {
            char name[32] = {};
            GetClassNameA(GetDlgItem(dialog, id), name, sizeof name);
            EXPECT_STREQ(name, className.c_str()) << id;
        }
        EXPECT_EQ(Field(Rate), "8%");
        EXPECT_EQ(Field(Years), "30");
        EXPECT_TRUE(Checked(dialog, Record));
        Shot(std::string("finance-") + look.key);
        CloseDialog();
    }
}

TEST_F(Finance, OpensFromTheEntryLineValueWithTheGivenFieldSelected) {
    struct Row {
        char key;
        bool typed;        // typed letter, or the panel's button
        int givenField;
        int choiceOn, choiceOff;  // the radio buttons of the choice (0: none)
    };
    const Row rows[] = {
        {'L', false, 104, 106, 109}, {'P', false, 101, 109, 106}, {'I', false, 101, 0, 0},
        {'F', false, 104, 0, 0},     {'D', false, 107, 104, 108}, {'N', true, 101, 108, 104},
        {'L', true, 104, 106, 109},  {'P', true, 101, 109, 106},
    };
    Start();
    Enter("5000");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(1, row.key) + (row.typed ? " typed" : " clicked"));
        ASSERT_NE(row.typed ? OpenByKey(row.key) : OpenByButton(row.key), nullptr);
        EXPECT_EQ(Field(row.givenField), "5,000");
        HWND given = GetDlgItem(dialog, row.givenField);
        EXPECT_EQ(calc.Focus(), given);
        EXPECT_EQ(SendTo(given, EM_GETSEL), MAKELONG(0, 5)) << "the whole text is selected";
        if (row.choiceOn) {
            EXPECT_TRUE(Checked(dialog, row.choiceOn));
            EXPECT_FALSE(Checked(dialog, row.choiceOff));
        }
        CloseDialog();
    }
    EXPECT_EQ(calc.TapeCount(), 0);
    EXPECT_EQ(calc.EntryText(), "5,000");
}

namespace {
struct Recording {
    const char* syntax;
    const char* tape;        // the tape after recording
    const char* lastLine;    // the line Reuse computes from the recorded keys
    const char* newRate;     // typed over the recorded rate line
    const char* editedTape;  // the tape recalculated after that edit
};

class FinanceRecording : public Finance, public ::testing::WithParamInterface<Recording> {};
}  // namespace

TEST_P(FinanceRecording, CalculateRecordsTheKeysAndTheResultGoesOnTheEntryLine) {
    const Recording& r = GetParam();
    Start({{"Syntax", r.syntax}});
    Enter("100000");
    ASSERT_NE(OpenByButton('P'), nullptr);
    Press(Calculate);
    EXPECT_EQ(Field(104), "733.76457387938");
    EXPECT_EQ(Field(101), "100,000");
    EXPECT_EQ(TapeText(), r.tape);
    Shot(std::string("finance-recorded-") + r.syntax);
    CloseDialog();
    EXPECT_EQ(calc.EntryText(), "733.76457387938");
    Shot(std::string("finance-tape-") + r.syntax);

    const std::string reused = ReusedTape();
    EXPECT_EQ(reused.substr(reused.rfind("\r\n", reused.size() - 3) + 2), r.lastLine) << reused;
}

// The recorded lines are the keys of the calculation: editing the rate line
// in place replays them, and the result line follows.
TEST_P(FinanceRecording, EditingTheRecordedRateRecomputesTheResultLine) {
    const Recording& r = GetParam();
    Start({{"Syntax", r.syntax}});
    Enter("100000");
    ASSERT_NE(OpenByButton('P'), nullptr);
    Press(Calculate);
    CloseDialog();
    ASSERT_EQ(TapeText(), r.tape);

    HWND list = calc.TapeList();
    const int itemHeight = static_cast<int>(SendTo(list, LB_GETITEMHEIGHT));
    const int top = static_cast<int>(SendTo(list, LB_GETTOPINDEX));
    RECT client{};
    GetClientRect(list, &client);
    calc.MouseClick(list, {client.right / 3, (1 - top) * itemHeight + itemHeight / 2}, false, 2);
    HWND editor = FindWindowExA(list, nullptr, "Edit", nullptr);
    ASSERT_NE(editor, nullptr) << "a double click on the rate opens its editor";
    calc.Type(editor, std::string(r.newRate) + "\r");
    EXPECT_EQ(TapeText(), r.editedTape);
}

INSTANTIATE_TEST_SUITE_P(
    Finance, FinanceRecording,
    ::testing::Values(
        Recording{"261", "100,000\t P\r\n8\t %\r\n30\t =\r\n733.76457387938\t T\r\n", "733.76457387938\t T\r\n",
                  "5", "100,000\t P\r\n5\t %\r\n30\t =\r\n536.82162301214\t T\r\n"},
        Recording{"262", "100,000\t P\r\n8\t %\r\n30\t =\r\n733.76457387938\t T\r\n", "733.76457387938\t T\r\n",
                  "5", "100,000\t P\r\n5\t %\r\n30\t =\r\n536.82162301214\t T\r\n"},
        Recording{"263", "100,000\t =\r\n0.08\t =\r\n30\t P\r\n733.76457387938\t S\r\n",
                  "733.76457387938\t S\r\n", "0.05",
                  "100,000\t =\r\n0.05\t =\r\n30\t P\r\n536.82162301214\t S\r\n"}),
    [](const ::testing::TestParamInfo<Recording>& info) { return std::string("Syntax") + info.param.syntax; });

TEST_F(Finance, EachDialogRecordsItsFunctionAndShowsItsResult) {
    struct Row {
        char key;
        const char* entry;
        int resultField;
        const char* result;
        const char* tape;
    };
    const Row rows[] = {
        {'L', "733.76", 101, "99,999.376655737", "733.76\t L\r\n8\t %\r\n30\t =\r\n99,999.376655737\t T\r\n"},
        {'I', "1000", 106, "2,327.9921089202", "1,000\t I\r\n8\t %\r\n100\t =\r\n1\t =\r\n2,327.9921089202\t T\r\n"},
        {'F', "1000", 101, "137,192.05076152", "1,000\t F\r\n8\t %\r\n30\t =\r\n137,192.05076152\t T\r\n"},
        {'N', "100", 107, "162.88946267774", "100\t N\r\n5\t %\r\n10\t =\r\n162.88946267774\t T\r\n"},
        {'D', "162.89", 101, "100.00032986925", "162.89\t D\r\n5\t %\r\n10\t =\r\n100.00032986925\t T\r\n"},
    };
    Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // Each calculation follows the previous total after a separator line.
        std::string before = TapeText();
        if (!before.empty()) before += "\r\n";
        Enter(row.entry);
        ASSERT_NE(OpenByKey(row.key), nullptr);
        if (row.key == 'I') {
            Type(104, "100");
            Type(Years, "1");
        }
        if (row.key == 'N' || row.key == 'D') {
            Type(Rate, "5");
            Type(Years, "10");
        }
        Press(Calculate);
        Shot(std::string("finance-result-") + row.key);
        EXPECT_EQ(Field(row.resultField), row.result);
        EXPECT_EQ(TapeText(), before + row.tape);
        CloseDialog();
        EXPECT_EQ(calc.EntryText(), row.result);
    }
}

TEST_F(Finance, WithRecordOnTapeClearedNothingIsRecordedAndTheEntryStays) {
    Start();
    Enter("1000");
    ASSERT_NE(OpenByButton('I'), nullptr);
    Check(Record, false);
    Type(104, "100");
    Type(Years, "1");
    Press(Calculate);
    EXPECT_EQ(Field(106), "2,327.9921089202");
    EXPECT_EQ(calc.TapeCount(), 0);
    EXPECT_EQ(calc.EntryText(), "1,000");
    CloseDialog();
    EXPECT_EQ(calc.TapeCount(), 0);
    EXPECT_EQ(calc.EntryText(), "1,000");
}

TEST_F(Finance, RateZeroGivesTheLimitsOnTheDialogAndOnTheTape) {
    Start();
    Enter("12000");
    ASSERT_NE(OpenByButton('P'), nullptr);
    Type(Rate, "0");
    Type(Years, "10");
    Press(Calculate);
    EXPECT_EQ(Field(104), "100");
    EXPECT_EQ(Field(Rate), "0%");
    // The other way round, the payment gives the loan back.
    Check(106, true, 109);
    Press(Calculate);
    EXPECT_EQ(Field(101), "12,000");
    CloseDialog();
    EXPECT_EQ(TapeText(), "12,000\t P\r\n0\t %\r\n10\t =\r\n100\t T\r\n\r\n100\t L\r\n0\t %\r\n10\t =\r\n12,000\t T\r\n");
    const std::string reused = ReusedTape();
    EXPECT_EQ(reused.substr(reused.rfind("\r\n", reused.size() - 3) + 2), "12,000\t T\r\n") << reused;
}

TEST_F(Finance, ShownValuesKeepTheirPrecisionAndTypedRatesArePercentages) {
    Start({{"Decimals", "0"}});
    Enter("100000");
    ASSERT_NE(OpenByKey('P'), nullptr);
    Type(Rate, "8");
    Press(Calculate);
    EXPECT_EQ(Field(104), "734");
    EXPECT_EQ(Field(Rate), "8%");
    // Solving back from the payment shown as 734 uses the exact payment.
    Check(106, true, 109);
    Press(Calculate);
    EXPECT_EQ(Field(101), "100,000");
    // A payment typed differently is taken as typed.
    Type(104, "734.0");
    Press(Calculate);
    EXPECT_EQ(Field(101), "100,032");
    CloseDialog();
}

TEST_F(Finance, TheSystemCloseEndsTheDialogChangingNothing) {
    Start();
    Enter("250");
    ASSERT_NE(OpenByKey('N'), nullptr);
    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(harness::WaitForNoDialog(calc.ProcessId()));
    EXPECT_EQ(calc.TapeCount(), 0);
    EXPECT_EQ(calc.EntryText(), "250");
}

// A pasted page of digits is cut to what a field is read back with, and the
// dialog goes on answering.
TEST_F(Finance, APastedPageOfDigitsIsCutToWhatAFieldIsReadWith) {
    Start();
    ASSERT_TRUE(harness::SetClipboardText(std::string(35108, '7')));
    ASSERT_NE(OpenByKey('L'), nullptr);
    for (int id : {101, Rate, Years, 104}) {
        HWND field = GetDlgItem(dialog, id);
        SendTo(field, EM_SETSEL, 0, -1);
        SendTo(field, WM_PASTE);
        EXPECT_EQ(Field(id), std::string(100, '7')) << id;
    }
    CloseDialog();
}
