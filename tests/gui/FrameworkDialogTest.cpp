// Modal dialogs run through Dialog::MSW_Dlg_Dispatch, inside the driver.
#include "framework/Dialog.h"
#include "tests/gui/FrameworkTestSupport.h"

#include <gtest/gtest.h>

using framework_test::BoxAnswer;
using framework_test::DialogWatcher;

namespace {

// Posted by the dialog to itself. OuterDialog uses the same number for a message of its own, so a
// handler also has to look at the window.
constexpr UINT EndLater = WM_APP + 1;

// Ends itself with `result` as soon as its message loop runs.
class SelfEndingDialog : public Dialog {
public:
    explicit SelfEndingDialog(INT_PTR result) : result(result) {}
    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_INITDIALOG) {
            handle = dialog;
            // Posted rather than ended on the spot, so Run has to get through the dialog's set-up
            // and pump messages before a result can come back.
            PostMessageA(handle, EndLater, 0, 0);
            return 1;
        }
        // The window is compared as well as the number, because a running dialog's handler can be
        // given messages addressed to another dialog's window.
        if (message == EndLater && dialog == handle) {
            EndDialog(handle, result);
            return 1;
        }
        return Dialog::HandleMessage(dialog, message, wParam, lParam);
    }

    INT_PTR result;
};

// While it runs, sends a message to the outer dialog's window; records what
// arrived for which window.
class InnerDialog final : public SelfEndingDialog {
public:
    InnerDialog(HWND outerWindow) : SelfEndingDialog(5), outerWindow(outerWindow) {}
    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override {
        // A send within one thread calls the window's procedure directly, so this handler is
        // entered again for WM_APP + 3 and the answer is recorded before the base class posts
        // EndLater.
        if (message == WM_INITDIALOG) SendMessageA(outerWindow, WM_APP + 3, 0, 0);
        if (message == WM_APP + 3) sawOuterWindowMessage = dialog == outerWindow;
        return SelfEndingDialog::HandleMessage(dialog, message, wParam, lParam);
    }

    HWND outerWindow;
    bool sawOuterWindowMessage = false;
};

// Runs an InnerDialog from its own handler, then ends with 9 once a message
// of its own window reaches it again.
class OuterDialog final : public Dialog {
public:
    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_INITDIALOG:
            handle = dialog;
            // Posted so that the inner dialog starts from the outer one's running message loop and
            // not in the middle of WM_INITDIALOG.
            PostMessageA(handle, WM_APP + 1, 0, 0);
            return 1;
        case WM_APP + 1: {
            InnerDialog inner(handle);
            // Blocks inside this handler until the inner dialog ends itself with 5. The outer
            // dialog stays on the call stack meanwhile, which is the nesting under test.
            innerResult = inner.Run("FW_PLAIN_DLG", handle);
            innerSawOuterMessage = inner.sawOuterWindowMessage;
            // Posted only after the inner Run has returned, so its arrival here shows that
            // dispatching has gone back to this object. Without it nothing would end the outer
            // dialog.
            PostMessageA(handle, WM_APP + 2, 0, 0);
            return 1;
        }
        case WM_APP + 2:
            backAtOuter = dialog == handle;
            EndDialog(handle, 9);
            return 1;
        // Reached only if the message sent during the inner dialog's run comes to this object; the
        // test expects the flag to stay false.
        case WM_APP + 3:
            outerGotInnerTimeMessage = true;
            return 1;
        default:
            return Dialog::HandleMessage(dialog, message, wParam, lParam);
        }
    }

    INT_PTR innerResult = 0;
    bool innerSawOuterMessage = false;
    bool outerGotInnerTimeMessage = false;
    bool backAtOuter = false;
};

class FrameworkDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { framework_test::UseDriverModule(); }
};

TEST_F(FrameworkDialog, PlainDialogEndsWithTheIdOfOkOrCancel) {
    for (int button : {IDOK, IDCANCEL}) {
        Dialog dialog;
        HWND shown = nullptr;
        std::string caption;
        // Set up before Run, which does not return until the dialog has been answered.
        DialogWatcher watcher([&](HWND window) {
            shown = window;
            caption = harness::WindowText(window);
            harness::PressButton(window, button);
            return false;
        });
        EXPECT_EQ(dialog.Run("FW_PLAIN_DLG", nullptr), button);
        EXPECT_EQ(caption, "Framework Plain");
        // The handle is compared by value only, since the dialog is over by now.
        EXPECT_EQ(dialog.handle, shown);
    }
}

TEST_F(FrameworkDialog, RunReturnsWhatTheHandlerPassedToEndDialog) {
    SelfEndingDialog dialog(7);
    // 7 is neither IDOK (1) nor IDCANCEL (2), so it can only come from the handler's own EndDialog
    // call.
    EXPECT_EQ(dialog.Run("FW_PLAIN_DLG", GetDesktopWindow()), 7);
    EXPECT_EQ(dialog.owner, GetDesktopWindow());
}

TEST_F(FrameworkDialog, RunOfAMissingTemplateReturnsMinusOne) {
    Dialog dialog;
    EXPECT_EQ(dialog.Run("NO_SUCH_TEMPLATE", nullptr), -1);
}

TEST_F(FrameworkDialog, InnerDialogGetsEveryMessageWhileItRunsThenTheOuterAgain) {
    OuterDialog outer;
    // 9 is passed to EndDialog only in the WM_APP + 2 case, so this result already needs the whole
    // chain of posted messages; the flags below tell which link broke.
    EXPECT_EQ(outer.Run("FW_PLAIN_DLG", nullptr), 9);
    EXPECT_EQ(outer.innerResult, 5);
    EXPECT_TRUE(outer.innerSawOuterMessage);  // addressed to the outer window, handled by the inner
    EXPECT_FALSE(outer.outerGotInnerTimeMessage);
    EXPECT_TRUE(outer.backAtOuter);
}

TEST_F(FrameworkDialog, MessageWithNoDialogRunningIsReported) {
    SelfEndingDialog finished(1);
    finished.Run("FW_PLAIN_DLG", nullptr);  // leaves the dialog stack empty again
    // Created after the finished dialog's run, so the count below covers the direct dispatch
    // alone.
    BoxAnswer box;
    EXPECT_EQ(Dialog::MSW_Dlg_Dispatch(GetDesktopWindow(), WM_APP, 0, 0), 0);
    ASSERT_EQ(box.Seen(), 1);
    EXPECT_EQ(box.info.text, "Dialog::MSW_Dlg_Dispatch -- No dialogs active");
    EXPECT_EQ(box.info.caption, "Error");
    EXPECT_EQ(box.info.icon, "warning");
    EXPECT_EQ(box.info.owner, nullptr);
}

}  // namespace
