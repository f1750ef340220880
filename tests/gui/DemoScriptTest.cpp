// The installer's guided demonstration driven through its whole script: the
// calculator beside the demonstration dialog after every step, the texts, the
// menus the timed steps open, and what the calculator shows.
#include "tests/gui/DemoDriver.h"

using namespace demo_test;

namespace {

// The texts each step leaves in the dialog (instruction, explanation), null
// where the step leaves the text as it was.
struct StepTexts {
    const char* instruction;
    const char* explanation;
};
// Indexed by step number, so a row added or removed shifts the expectations of all later steps.
// Row 22 is used only while the loan dialog is open; once that dialog is closed, the test goes on
// with row 23.
const StepTexts scriptTexts[] = {
    /* 0 */ {"Press <Next> to learn how to remove the number pad",
             "Vantor's Pellix allows you to decide what to display on the screen.  For example, you probably don't "
             "need to show the number pad."},
    /* 1 */ {nullptr, nullptr},
    /* 2 */ {"Press <Next> to watch numbers being entered via the keyboard",
             "Using the keyboard is generally much more efficient than selecting numbers with the mouse."},
    /* 3 */ {"Press <Next> to reconfigure the Pellix.",
             "In fact, you may not want to see anything other than the entry line and the tape."},
    /* 4 */ {"Press <Next> to add more numbers to the tape.", "The tape will scroll as you enter more numbers."},
    /* 5 */ {"Try it now!  Click on the bottom frame of the Pellix window and drag it to a new length.",
             "You can control the visible length of the tape by resizing the main window."},
    /* 6 */ {"Press <Next> to shrink the display so that no tape is visible",
             "At times you may want to display only the entry line."},
    /* 7 */ {"Press <Next> to view the standard tape operations.",
             "Normally, however, it's very useful to see the tape.  You can save, print, and later reuse tape files."},
    /* 8 */ {nullptr, nullptr},
    /* 9 */ {"Press <Next> to watch the tape automatically recalculate after a change.",
             "You can also directly edit tape entries. Simply double-click on the item you wish to change and type "
             "the new value."},
    /* 10 */ {nullptr, nullptr},
    /* 11 */ {"Press <Next> to watch a portion of the existing tape reused for another calculation.",
              "You can reuse tape entries as well. First highlight the entries you wish to reuse, then press the 'u' "
              "key or the <Use> button."},
    /* 12 */ {nullptr, nullptr},
    /* 13 */ {"Click the right mouse button on the tape to examine the menu options (note that they are not active "
              "during this demo.",
              "You can also quickly paste a number from tape to entry line by clicking the right mouse button on the "
              "number and selecting 'Reuse Number'"},
    /* 14 */ {"Press <Next> to display the statistics buttons within the Pellix window.",
              "Vantor's Pellix enables you to calculate statistics with selected tape entries."},
    /* 15 */ {"Press <Next> to calculate the average of the highlighted entries.",
              "For example, you can calculate the average of the selected entries (even ones off screen)."},
    /* 16 */ {"Press <Next> to change the display to 2 decimal digits.",
              "You can also decide how many decimal places to show."},
    /* 17 */ {"Press <Next> to view the applicable menu options.",
              "Vantor's Pellix can behave like a calculator, adding machine, or scientific calculator."},
    /* 18 */ {nullptr, nullptr},
    /* 19 */ {"Press <Next> to begin exploring financial functions such as loan payments, investments, etc.",
              "You'll really appreciate this capability if you're familiar with one and not the others (there's a big "
              "difference!)."},
    /* 20 */ {"Press <Next> to bring up the loan dialog. Try it out!  Press <Close> when you are done.",
              "To calculate the monthly payment on a loan, press the <Pmt> button and use the popup dialog box."},
    /* 21 */ {"After you have closed the loan dialog, press <Next> to continue.", nullptr},
    /* 22 */ {"Please press the <Close> button in the loan dialog", "You must close the loan dialog to continue."},
    /* 23 */ {"Press <Next> to continue.",
              "Notice that your calculation has been recorded on the tape (which you could later edit if you "
              "wished)."},
    /* 24 */ {"Press <Next> to view the applicable menu commands",
              "Vantor's Pellix lets you cut and paste between other applications (Word, Excel, Notepad, ...)."},
    /* 25 */ {nullptr, nullptr},
    /* 26 */ {"Press <Next> to continue.",
              "It knows to align columns, ignore extra characters, and so forth.  You can even calculate with the "
              "pasted results."},
    /* 27 */ {nullptr,
              "Vantor's Pellix provides MANY other capabilities (trigonometry, keep on top, tip of the day ...)."},
    /* 28 */ {nullptr,
              "We recommend reviewing the 'Getting Started' help section when you first run the program (Vantor's "
              "Pellix has an extensive help system)."},
    /* 29 */ {"Press <Stop Demo> to close window.", "Demonstration complete."},
};

// Steps that show a menu or a change for a while; their timer runs the step after them.
bool Timed(int step) {
    // These are the rows of scriptTexts with two nulls, so a timed step is expected to keep both
    // texts of the step before it. No two of them are adjacent: the step after a timed one again
    // waits for Next.
    return step == 1 || step == 8 || step == 10 || step == 12 || step == 18 || step == 25;
}
// How many menus a timed step leaves open (Configure and its Components or
// Syntax; File; Edit).
int MenusOpenAt(int step) { return step == 1 || step == 18 ? 2 : step == 8 || step == 25 ? 1 : 0; }

// What the calculator shows after the steps that change it.
class WholeDemo : public Demo {
protected:
    // The calculator's button panels are child windows of the system dialog class "#32770", so
    // counting that class counts the panels.
    size_t Panels() const { return Children(calculator, "#32770").size(); }
    // Without an Edit child the result is an empty string, so a comparison fails with a message
    // instead of front() being called on an empty vector.
    std::string Entry() const {
        const auto edits = Children(calculator, "Edit");
        return edits.empty() ? std::string() : WindowText(edits.front());
    }
    // ChildWindowFromPoint takes client coordinates and returns the calculator itself where no
    // child covers the point, so comparing the control id also fails when the tape is not laid out
    // there.
    HWND AtTapePoint() const {
        POINT point{UnitsX(10), UnitsY(10)};
        return ChildWindowFromPoint(calculator, point);
    }

    // Steps without a case check nothing here. An instruction announces what the next step does,
    // so its effect is checked under a later number: the average announced at step 15 is expected
    // after step 16, and the reuse announced at step 11 after step 13, because step 12 is timed.
    void CheckCalculatorAfter(int step) {
        // The script types 5+1+3+6= and later -38+3+7+25=, changes line 8
        // (the 3) to -12 and reuses lines 8 to 10.
        const std::vector<std::string> first{"5\t +", "1\t +", "3\t +", "6\t =", "15\t T"};
        // Each list starts as a copy of the one before, so a change to an early line carries
        // through to all the later expectations.
        std::vector<std::string> tape = first;
        // A line shows a number with the operator typed after it, so the minus typed first lands
        // on the carried total: 15 - 38 + 3 + 7 + 25 = 12. The empty string is the blank line
        // between two calculations.
        for (const char* line : {"", "15\t -", "38\t +", "3\t +", "7\t +", "25\t =", "12\t T"}) tape.push_back(line);
        std::vector<std::string> edited = tape;
        edited[8] = "-12\t +";
        // The recalculated total is 15 - 38 - 12 + 7 + 25 = -3.
        edited[11] = "-3\t T";
        std::vector<std::string> reused = edited;
        // The reused lines form a calculation of their own below another blank line: -12 + 7 + 25
        // = 20.
        for (const char* line : {"", "-12\t +", "7\t +", "25\t =", "20\t T"}) reused.push_back(line);
        switch (step) {
        case 2:
            EXPECT_EQ(Panels(), 4u);  // the number pad is gone (trigonometry was never shown)
            break;
        case 3:
            EXPECT_EQ(Tape(), first);
            break;
        case 4:
            EXPECT_EQ(Panels(), 0u);
            EXPECT_EQ(GetDlgCtrlID(AtTapePoint()), IDC_TAPE_LIST);
            break;
        case 5:
            EXPECT_EQ(Tape(), tape);
            break;
        case 7:
            EXPECT_TRUE(Children(calculator, "ListBox").empty());
            break;
        case 8:
            EXPECT_EQ(GetDlgCtrlID(AtTapePoint()), IDC_TAPE_LIST);
            break;
        case 11:
            EXPECT_EQ(Tape(), edited);
            break;
        case 13:
            EXPECT_EQ(Tape(), reused);
            break;
        case 15:
            EXPECT_EQ(Panels(), 1u);  // statistics
            break;
        case 16:
            EXPECT_EQ(Entry(), "6.6666666666667");  // (-12 + 7 + 25) / 3
            break;
        // The same average as after step 16, now rounded to two decimals.
        case 17:
            EXPECT_EQ(Entry(), "6.67");
            break;
        case 20:
            EXPECT_EQ(Panels(), 2u);  // statistics and finance
            break;
        default:
            break;
        }
    }
};

TEST_F(WholeDemo, RunsTheWholeScriptBesideTheCalculator) {
    // Installed in a directory with a blank, recorded without a trailing backslash.
    const std::string directory = "C:\\Pellix Demo";
    // The result is not checked because the directory may already exist; if it could not be made,
    // the copy below fails and stops the test.
    CreateDirectoryA(directory.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(ProgramPath("pellix.exe").c_str(), (directory + "\\pellix.exe").c_str(), FALSE));
    RecordInstallation(directory);
    ASSERT_TRUE(StartInstaller());
    ASSERT_TRUE(StartDemo());
    // Used throughout to find the loan dialog, count the open menus and wait for the calculator to
    // exit.
    const DWORD process = ProcessOf(calculator);

    RECT calculatorFrame{}, mainFrame{};
    GetWindowRect(calculator, &calculatorFrame);
    GetWindowRect(mainDialog, &mainFrame);
    RECT frame{0, 0, 0, 0};
    // Adjusting an empty rectangle leaves only the frame around a client area: side borders of 4
    // pixels would give left -4 and right 4, a width of 8.
    AdjustWindowRect(&frame, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX, TRUE);
    EXPECT_EQ(calculatorFrame.left, 0);
    EXPECT_EQ(calculatorFrame.top, 0);
    // The calculator stands at x = 0, so the installer's window is expected where a client area of
    // UnitsX(116) plus both side borders ends.
    EXPECT_EQ(mainFrame.left, UnitsX(116) + frame.right - frame.left);
    EXPECT_EQ(mainFrame.top, 0);
    EXPECT_EQ(Instruction(), "Start the demo by pressing <Next>.");
    EXPECT_EQ(StoredSetting("Left"), "0");
    Screenshot("demo_start");

    // The texts expected at the moment, carried from step to step. A null in a row keeps the
    // earlier one: step 28 still expects the instruction of step 26, and step 21 the explanation
    // of step 20.
    std::string instruction = Instruction(), explanation = Explanation();
    for (int step = 0; step <= 29; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (step == 22) {
            // Next while the loan dialog is open keeps the demonstration at this step.
            HWND loan = WaitForDialog(process, Patience);
            ASSERT_NE(loan, nullptr);
            EXPECT_EQ(WindowText(loan), "Loan Calculator");
            Next();
            EXPECT_EQ(Instruction(), scriptTexts[22].instruction);
            EXPECT_EQ(Explanation(), scriptTexts[22].explanation);
            Screenshot("demo_step_22_loan_open");
            PressButton(loan, IDCANCEL);
            // The dialog must be gone before the next press, or Next would stay at step 22 again.
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(loan); }));
            ++step;  // Next now runs step 23 at once
        }
        // After a timed step the timer runs this one, so pressing Next as well would put the test
        // out of step with the script.
        const bool byTimer = step > 0 && Timed(step - 1);
        if (!byTimer) Next();
        const StepTexts& texts = scriptTexts[step];
        if (texts.instruction) instruction = texts.instruction;
        if (texts.explanation) explanation = texts.explanation;
        if (byTimer) {
            // The timer fires at its own time, so the texts are polled for. The checks below then
            // run in either case and print the actual texts if the wait ran out.
            EXPECT_TRUE(WaitUntil([&] { return Instruction() == instruction && Explanation() == explanation; }));
        }
        EXPECT_EQ(Instruction(), instruction);
        EXPECT_EQ(Explanation(), explanation);
        if (Timed(step)) {
            // The picture below has to be taken while the menus are open, before the timer moves
            // on. Steps 10 and 12 open none, so a count of 0 is expected there.
            EXPECT_TRUE(WaitUntil([&] { return OpenMenus(process) == MenusOpenAt(step); }));
        }
        // The leading zero keeps the pictures sorted in script order, with 09 before 10.
        Screenshot("demo_step_" + std::string(step < 10 ? "0" : "") + std::to_string(step));
        CheckCalculatorAfter(step);
    }
    // After the last step only stopping is left, which the IDCANCEL below does.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(demo, IDC_DEMO_NEXT)));

    PressButton(demo, IDCANCEL);
    EXPECT_TRUE(WaitForDemoEnd());
    EXPECT_TRUE(WaitForProcessEnd(process));
    // This test writes no settings file, so the one the demonstration ran with must be gone and no
    // backup may remain.
    EXPECT_FALSE(Exists(SettingsFile()));
    EXPECT_FALSE(Exists(BackupFile()));
    // Windows does not delete the file of a running program, so this comes after the wait for the
    // process. The directory must be empty before it can be removed.
    DeleteFileA((directory + "\\pellix.exe").c_str());
    RemoveDirectoryA(directory.c_str());
}

}  // namespace
