// The demonstration's script: what each step does to the calculator, how it
// hands over to the next one, and the two texts it leaves in the dialog.
#include "installer/DemoDialog.h"
#include "resources/ids.h"

namespace {
// These lists fill the script's `commands` column. SendCommands sends them as WM_COMMAND in the
// order given and stops at the 0; without it the loop would read past the end. This one belongs to
// step 2, which first closes the menu that step 1 opened and then sends the command itself, so the
// result does not depend on the menu's selection.
constexpr std::uint16_t hideNumPad[] = {IDM_NUMPAD, 0};
// Sent at step 4, after which the window rectangle is remembered; step 8 uses its height to undo
// the shrinking of step 7. IDM_STATISTICS and IDM_FINANCE are sent again at steps 15 and 20 to
// bring those panels back, so dropping one here changes what the later step does.
constexpr std::uint16_t hidePanels[] = {IDM_FINANCE, IDM_FUNCTIONS, IDM_STATISTICS, IDM_MEMORY, 0};
// Step 10 sends this once EditLine has selected item 8 of the tape list, the ninth line, since
// list boxes count from 0. Step 11 then types "-12=" as the new value.
constexpr std::uint16_t editNumber[] = {IDM_MODIFY_NUMBER, 0};
// ShowStatistics sends both commands before it selects items 8 to 10, so the deselecting clears
// older highlights and not the three entries meant for the average that "a" asks for at step 16.
constexpr std::uint16_t showStatistics[] = {IDM_STATISTICS, IDM_DESELECT_ALL, 0};
constexpr std::uint16_t twoDecimals[] = {IDM_DECIMALS_2, 0};
constexpr std::uint16_t showFinance[] = {IDM_FINANCE, 0};

// Shared by steps 23 and 26. Steps 27 and 28 give no instruction, so the text of step 26 stays in
// the dialog for them.
constexpr const char* next = "Press <Next> to continue.";
}  // namespace

using D = DemoDialog;

// RunStep performs a row's action first and sets its texts afterwards, so an instruction can
// announce the next row: step 16 types "a" for the average, then offers the 2 decimals that step
// 17 sets. A null text leaves the old one standing, as in the timed rows 1, 8, 10, 12, 18 and 25.
// Rows that press menu keys or open the loan dialog need non-null `keys`. Row 22 has no texts
// because AwaitLoanDialog either sets its own or runs step 23, whose texts must stay.
const D::Step D::script[] = {
    /* 0 */ {&D::Nothing, nullptr, nullptr, Pace::Next,
             "Press <Next> to learn how to remove the number pad",
             "Vantor's Pellix allows you to decide what to display on the screen.  For example, you probably "
             "don't need to show the number pad."},
    /* 1 */ {&D::ShowComponentsMenu, "cc", nullptr, Pace::Timed, nullptr, nullptr},
    /* 2 */ {&D::ActivateThenDrive, nullptr, hideNumPad, Pace::Next,
             "Press <Next> to watch numbers being entered via the keyboard",
             "Using the keyboard is generally much more efficient than selecting numbers with the mouse."},
    /* 3 */ {&D::Drive, "5+1+3+6=", nullptr, Pace::Next,
             "Press <Next> to reconfigure the Pellix.",
             "In fact, you may not want to see anything other than the entry line and the tape."},
    /* 4 */ {&D::DriveAndRemember, nullptr, hidePanels, Pace::Next,
             "Press <Next> to add more numbers to the tape.",
             "The tape will scroll as you enter more numbers."},
    /* 5 */ {&D::Drive, "-38+3+7+25=", nullptr, Pace::Next,
             "Try it now!  Click on the bottom frame of the Pellix window and drag it to a new length.",
             "You can control the visible length of the tape by resizing the main window."},
    /* 6 */ {&D::Nothing, nullptr, nullptr, Pace::Next,
             "Press <Next> to shrink the display so that no tape is visible",
             "At times you may want to display only the entry line."},
    /* 7 */ {&D::Shrink, nullptr, nullptr, Pace::Next,
             "Press <Next> to view the standard tape operations.",
             "Normally, however, it's very useful to see the tape.  You can save, print, and later reuse tape "
             "files."},
    /* 8 */ {&D::GrowAndShowMenu, "f", nullptr, Pace::Timed, nullptr, nullptr},
    /* 9 */ {&D::ActivateDialog, nullptr, nullptr, Pace::Next,
             "Press <Next> to watch the tape automatically recalculate after a change.",
             "You can also directly edit tape entries. Simply double-click on the item you wish to change and "
             "type the new value."},
    /* 10 */ {&D::EditLine, nullptr, editNumber, Pace::TimedOrWait, nullptr, nullptr},
    /* 11 */ {&D::TypeIntoEdit, "-12=", nullptr, Pace::Next,
              "Press <Next> to watch a portion of the existing tape reused for another calculation.",
              "You can reuse tape entries as well. First highlight the entries you wish to reuse, then press the "
              "'u' key or the <Use> button."},
    /* 12 */ {&D::SelectReused, nullptr, nullptr, Pace::Timed, nullptr, nullptr},
    /* 13 */ {&D::Drive, "u", nullptr, Pace::Next,
              "Click the right mouse button on the tape to examine the menu options (note that they are not "
              "active during this demo.",
              "You can also quickly paste a number from tape to entry line by clicking the right mouse button on "
              "the number and selecting 'Reuse Number'"},
    /* 14 */ {&D::Nothing, nullptr, nullptr, Pace::Next,
              "Press <Next> to display the statistics buttons within the Pellix window.",
              "Vantor's Pellix enables you to calculate statistics with selected tape entries."},
    /* 15 */ {&D::ShowStatistics, nullptr, showStatistics, Pace::Next,
              "Press <Next> to calculate the average of the highlighted entries.",
              "For example, you can calculate the average of the selected entries (even ones off screen)."},
    /* 16 */ {&D::Drive, "a", nullptr, Pace::Next,
              "Press <Next> to change the display to 2 decimal digits.",
              "You can also decide how many decimal places to show."},
    /* 17 */ {&D::Drive, nullptr, twoDecimals, Pace::Next,
              "Press <Next> to view the applicable menu options.",
              "Vantor's Pellix can behave like a calculator, adding machine, or scientific calculator."},
    /* 18 */ {&D::ShowMenu, "cy", nullptr, Pace::Timed, nullptr, nullptr},
    /* 19 */ {&D::ActivateDialog, nullptr, nullptr, Pace::Next,
              "Press <Next> to begin exploring financial functions such as loan payments, investments, etc.",
              "You'll really appreciate this capability if you're familiar with one and not the others (there's a "
              "big difference!)."},
    /* 20 */ {&D::Drive, nullptr, showFinance, Pace::Next,
              "Press <Next> to bring up the loan dialog. Try it out!  Press <Close> when you are done.",
              "To calculate the monthly payment on a loan, press the <Pmt> button and use the popup dialog box."},
    /* 21 */ {&D::OpenLoanDialog, "P", nullptr, Pace::Next,
              "After you have closed the loan dialog, press <Next> to continue.", nullptr},
    /* 22 */ {&D::AwaitLoanDialog, nullptr, nullptr, Pace::Next, nullptr, nullptr},
    /* 23 */ {&D::Nothing, nullptr, nullptr, Pace::Next, next,
              "Notice that your calculation has been recorded on the tape (which you could later edit if you "
              "wished)."},
    /* 24 */ {&D::Nothing, nullptr, nullptr, Pace::Next,
              "Press <Next> to view the applicable menu commands",
              "Vantor's Pellix lets you cut and paste between other applications (Word, Excel, Notepad, ...)."},
    /* 25 */ {&D::ShowMenu, "e", nullptr, Pace::Timed, nullptr, nullptr},
    /* 26 */ {&D::ActivateDialog, nullptr, nullptr, Pace::Next, next,
              "It knows to align columns, ignore extra characters, and so forth.  You can even calculate with the "
              "pasted results."},
    /* 27 */ {&D::Nothing, nullptr, nullptr, Pace::Next, nullptr,
              "Vantor's Pellix provides MANY other capabilities (trigonometry, keep on top, tip of the day ...)."},
    /* 28 */ {&D::Nothing, nullptr, nullptr, Pace::Next, nullptr,
              "We recommend reviewing the 'Getting Started' help section when you first run the program (Vantor's "
              "Pellix has an extensive help system)."},
    /* 29 and later */ {&D::Finish, nullptr, nullptr, Pace::Next,
                        "Press <Stop Demo> to close window.", "Demonstration complete."},
};

// Placed after the table because the header declares the array without a size. RunStep limits its
// index to this count less one: with 30 rows, any `step` from 29 on picks the last row, so the row
// with Finish must remain last.
const std::uint16_t D::scriptLength = sizeof script / sizeof script[0];
