// Undo and Redo on the real program, with Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z
// pressed as a user presses them: a Delete, an in-place edit with the
// recalculation it caused, a pasted batch, a Clear and financial results
// come back with the entry line and the selection they had, and go again; the Edit menu names
// the step each item would take and grays an item without one; the demo lock
// keeps the keys out.
#include "tests/gui/PellixDriver.h"

using namespace harness;
using namespace pellix_test;

namespace {

using Lines = std::vector<std::string>;

class Undo : public StartedPellix {
protected:
    void CtrlZ() const { pellix.Press({VK_CONTROL}, 'Z'); }
    void CtrlY() const { pellix.Press({VK_CONTROL}, 'Y'); }
    void CtrlShiftZ() const { pellix.Press({VK_CONTROL, VK_SHIFT}, 'Z'); }
    void SelectLine(int index) const {
        SendMessageA(pellix.TapeList(), LB_SETSEL, TRUE, index);
        pellix.Settle();
    }
    bool Selected(int index) const { return SendMessageA(pellix.TapeList(), LB_GETSEL, index, 0) > 0; }
    std::string UndoItem() const { return pellix.probe->Text(IDM_UNDO); }
    std::string RedoItem() const { return pellix.probe->Text(IDM_REDO); }
    // Alt+E opens the Edit menu as the user opens it; Esc closes it again.
    void OpenEditMenuForAScreenshot() const {
        auto openMenus = [this] {
            int open = 0;
            for (HWND menu : WindowsOfProcess(pellix.program.Id(), "#32768")) open += IsWindowVisible(menu) ? 1 : 0;
            return open;
        };
        pellix.Press({VK_MENU}, 'E', /*waitUntilHandled=*/false);
        ASSERT_TRUE(WaitUntil([&] { return openMenus() > 0; }));
        pellix.probe->WaitForPainted();
        Screenshot("undo-edit-menu");
        pellix.Press({}, VK_ESCAPE, false);
        pellix.Press({}, VK_ESCAPE, false);
        ASSERT_TRUE(WaitUntil([&] { return openMenus() == 0; }));
        pellix.Settle();
    }
};

TEST_F(Undo, ADeleteComesBackWithItsSelectionAndGoesAgain) {
    pellix.Type("5+7+3+");
    SelectLine(1);
    pellix.Command(IDM_DELETE);
    const Lines deleted{"5\t +", "3\t +"};
    ASSERT_EQ(pellix.Tape(), deleted);
    ASSERT_EQ(pellix.Entry(), "8");

    CtrlZ();
    EXPECT_TRUE(Selected(1));
    EXPECT_FALSE(Selected(0));
    EXPECT_EQ(pellix.Tape(), (Lines{"5\t +", "7\t +", "3\t +"}));
    EXPECT_EQ(pellix.Entry(), "15");
    CtrlY();
    EXPECT_EQ(pellix.Tape(), deleted);
    EXPECT_EQ(pellix.Entry(), "8");

    // Undone, the calculation goes on from where it was before the Delete:
    // the pending + takes the 15 shown (after the Delete, 8 + 8).
    CtrlZ();
    pellix.Type("=");
    EXPECT_EQ(pellix.Entry(), "30");
}

TEST_F(Undo, AnEditComesBackWithTheTotalsItRecalculated) {
    pellix.Type("5+7=");
    const Lines typed{"5\t +", "7\t =", "12\t T"};
    ASSERT_EQ(pellix.Tape(), typed);
    SelectLine(0);
    pellix.Command(IDM_MODIFY_NUMBER);
    HWND editor = FindWindowExA(pellix.TapeList(), nullptr, "Edit", nullptr);
    ASSERT_NE(editor, nullptr);
    SendChars(editor, "9\r");
    const Lines edited{"9\t +", "7\t =", "16\t T"};
    ASSERT_EQ(pellix.Tape(), edited);
    ASSERT_EQ(pellix.Entry(), "16");
    EXPECT_EQ(UndoItem(), "&Undo Edit\tCtrl+Z");

    CtrlZ();
    EXPECT_EQ(pellix.Tape(), typed);
    EXPECT_EQ(pellix.Entry(), "12");
    CtrlY();
    EXPECT_EQ(pellix.Tape(), edited);
    EXPECT_EQ(pellix.Entry(), "16");
}

TEST_F(Undo, APastedBatchIsOneStepAndCtrlShiftZRedoesIt) {
    pellix.Type("1+");
    ASSERT_TRUE(SetClipboardText("10\r\n20\r\n30\r\n"));
    pellix.Command(IDM_PASTE);
    const Lines pasted{"1\t +", "10\t +", "20\t +", "30\t +"};
    ASSERT_EQ(pellix.Tape(), pasted);
    EXPECT_EQ(UndoItem(), "&Undo Paste\tCtrl+Z");

    CtrlZ();
    EXPECT_EQ(pellix.Tape(), (Lines{"1\t +"}));
    EXPECT_EQ(pellix.Entry(), "1");
    EXPECT_EQ(RedoItem(), "&Redo Paste\tCtrl+Y");
    CtrlShiftZ();
    EXPECT_EQ(pellix.Tape(), pasted);
    EXPECT_EQ(pellix.Entry(), "61");
}

TEST_F(Undo, AClearedTapeComesBackWhole) {
    pellix.Type("5+7+2");
    SelectLine(0);
    pellix.PostChar(12);  // Ctrl+L
    ASSERT_EQ(pellix.LineCount(), 0);
    ASSERT_EQ(pellix.Entry(), "0");
    EXPECT_EQ(UndoItem(), "&Undo Clear\tCtrl+Z");

    CtrlZ();
    EXPECT_TRUE(Selected(0));
    EXPECT_EQ(pellix.Entry(), "2");
    EXPECT_EQ(pellix.Tape(), (Lines{"5\t +", "7\t +"}));
    EXPECT_EQ(RedoItem(), "&Redo Clear\tCtrl+Y");
    pellix.Type("=");
    EXPECT_EQ(pellix.Entry(), "14");
}

// The calculator records on the tape each time Calculate is pressed while it
// is open: each result is a step of its own.
TEST_F(Undo, EachFinancialResultRecordedOnTheTapeIsAStep) {
    pellix.Type("100000");
    PostMessageA(pellix.main, WM_CHAR, 'P', 1);
    HWND loan = WaitForDialog(pellix.program.Id());
    ASSERT_NE(loan, nullptr);
    PressButtonAndWait(loan, IDOK);  // Calculate, with Record on Tape on
    const int once = pellix.LineCount();
    ASSERT_GT(once, 0);
    PressButtonAndWait(loan, IDOK);
    ASSERT_GT(pellix.LineCount(), once);
    PressButton(loan, IDCANCEL);
    ASSERT_TRUE(WaitForNoDialog(pellix.program.Id()));
    pellix.Settle();
    EXPECT_EQ(UndoItem(), "&Undo Record\tCtrl+Z");

    CtrlZ();
    EXPECT_EQ(pellix.LineCount(), once);
    CtrlZ();
    EXPECT_EQ(pellix.LineCount(), 0);
    EXPECT_EQ(pellix.Entry(), "100,000");
    EXPECT_TRUE(pellix.probe->Grayed(IDM_UNDO));
}

TEST_F(Undo, TheEditMenuNamesTheStepAndGraysWithoutOne) {
    EXPECT_EQ(UndoItem(), "&Undo\tCtrl+Z");
    EXPECT_EQ(RedoItem(), "&Redo\tCtrl+Y");
    EXPECT_TRUE(pellix.probe->Grayed(IDM_UNDO));
    EXPECT_TRUE(pellix.probe->Grayed(IDM_REDO));
    // The new items come after every other one: the Modify popup stays.
    EXPECT_TRUE(pellix.probe->StateAt(EDIT_MENU_POS, MODIFY_POPUP_POS) & MF_POPUP);

    pellix.PostKey(VK_INSERT);  // Insert Line
    EXPECT_EQ(UndoItem(), "&Undo Insert Line\tCtrl+Z");
    EXPECT_FALSE(pellix.probe->Grayed(IDM_UNDO));
    EXPECT_TRUE(pellix.probe->Grayed(IDM_REDO));
    pellix.PostChar(23);  // Ctrl+W: saving the settings is no step
    EXPECT_EQ(UndoItem(), "&Undo Insert Line\tCtrl+Z");
    OpenEditMenuForAScreenshot();

    pellix.Command(IDM_UNDO);
    EXPECT_EQ(pellix.LineCount(), 0);
    EXPECT_EQ(UndoItem(), "&Undo\tCtrl+Z");
    EXPECT_TRUE(pellix.probe->Grayed(IDM_UNDO));
    EXPECT_EQ(RedoItem(), "&Redo Insert Line\tCtrl+Y");
    EXPECT_FALSE(pellix.probe->Grayed(IDM_REDO));

    pellix.Type("4+");  // a new change: nothing left to redo
    EXPECT_EQ(UndoItem(), "&Undo Entry\tCtrl+Z");
    EXPECT_EQ(RedoItem(), "&Redo\tCtrl+Y");
    EXPECT_TRUE(pellix.probe->Grayed(IDM_REDO));
}

TEST_F(Undo, TheDemoLockKeepsCtrlZAndCtrlYOut) {
    pellix.Type("5+");
    pellix.Command(IDM_DEMO_LOCK, 1);
    CtrlZ();
    pellix.Command(IDM_UNDO);
    EXPECT_EQ(pellix.LineCount(), 1);
    pellix.Command(IDM_DEMO_LOCK, 0);
    CtrlZ();
    EXPECT_EQ(pellix.LineCount(), 0);
    pellix.Command(IDM_DEMO_LOCK, 1);
    CtrlY();
    EXPECT_EQ(pellix.LineCount(), 0);
    pellix.Command(IDM_DEMO_LOCK, 0);
    CtrlY();
    EXPECT_EQ(pellix.LineCount(), 1);
}

}  // namespace
