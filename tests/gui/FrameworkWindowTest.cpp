// The window registry, Window and Subwindow, run inside the driver.
#include "framework/Subwindow.h"
#include "framework/Window.h"
#include "tests/gui/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

using framework_test::BoxAnswer;

namespace {

constexpr char TestClass[] = "FrameworkTestWindow";
// The default window procedure answers this message with 0, so any other result must come from an
// object's handler.
constexpr UINT Ping = WM_APP + 1;

bool Contains(const std::vector<UINT>& messages, UINT message) {
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

// A window of a class registered with Window::MSW_Win_Dispatch.
class TestWindow final : public Window {
public:
    // Destroys the window while the TestWindow part still exists. From the base destructor the
    // virtual call could no longer reach this HandleMessage, and seen would already be gone.
    ~TestWindow() { Destroy(); }

    // Registers the class on the first call and remembers only success, so a failed registration
    // is tried again. classAvailable decides the answer separately: a test can make the class look
    // missing even after it was registered.
    const char* ClassName() override {
        static bool registered = false;
        if (!registered) {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = &Window::MSW_Win_Dispatch;
            windowClass.hInstance = AppContext::instance;
            windowClass.lpszClassName = TestClass;
            registered = RegisterClassA(&windowClass) != 0;
        }
        return classAvailable ? TestClass : nullptr;
    }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        seen.push_back(message);
        if (message == Ping) return 12345;
        return DefWindowProcA(handle, message, wParam, lParam);
    }

    HWND CreateTopLevel() { return Create("Framework Window", WS_OVERLAPPEDWINDOW, 10, 10, 200, 120, nullptr, nullptr); }

    bool classAvailable = true;
    std::vector<UINT> seen;
};

// A registered object that never has a window; its handle is a plain mark.
// It leaves the mark in place when destroyed, so a registry entry that was
// not unlinked would still be found.
class Mark final : public Window {
public:
    // Equal marks give equal handles, which lets two objects compete for one lookup: Mark(1)
    // carries 0xF001.
    explicit Mark(std::uintptr_t mark) { handle = Handle(mark); }
    static HWND Handle(std::uintptr_t mark) { return reinterpret_cast<HWND>(0xF000 + mark); }
    const char* ClassName() override { return nullptr; }
    LRESULT HandleMessage(UINT, WPARAM, LPARAM) override { return 0; }
};

// An edit control taken over: 'x' never reaches the control, everything
// else is passed on to the control's own procedure.
class TakenOverEdit final : public Window {
public:
    // Must run here, while previousProc and this HandleMessage still exist, because handling
    // WM_DESTROY is what gives the control its procedure back.
    ~TakenOverEdit() { Destroy(); }

    const char* ClassName() override { return "Edit"; }
    HWND Create(HWND parentWindow) {
        // The control is created with its own procedure and switched over afterwards, so the
        // messages of its creation do not reach HandleMessage.
        if (!Window::Create("", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parentWindow, nullptr)) return nullptr;
        previousProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::MSW_Win_Dispatch)));
        return handle;
    }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CHAR && wParam == 'x') {
            ++swallowed;
            return 0;
        }
        // Puts the control's procedure back before the window is gone, so what follows WM_DESTROY
        // goes straight to the control. WM_DESTROY itself is still passed on below, through
        // previousProc.
        if (message == WM_DESTROY) {
            SetWindowLongPtrA(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
            restored = GetWindowLongPtrA(handle, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(previousProc);
        }
        return CallWindowProcA(previousProc, handle, message, wParam, lParam);
    }

    WNDPROC previousProc = nullptr;
    int swallowed = 0;
    bool restored = false;
};

// Records what reached it and when its handle was set.
class TestSubwindow final : public Subwindow {
public:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // seen is empty only for the very first message, so this check must come before the
        // push_back.
        if (seen.empty()) handleAtFirstMessage = handle;
        seen.push_back(message);
        if (message == WM_INITDIALOG) handleAtInit = handle;
        if (message == Ping) return 42;
        return Subwindow::HandleMessage(message, wParam, lParam);
    }

    std::vector<UINT> seen;
    HWND handleAtFirstMessage = nullptr;
    HWND handleAtInit = nullptr;
};

class FrameworkWindow : public ::testing::Test {
protected:
    // Runs once before the first test: TestWindow registers its class with AppContext::instance,
    // which has to be set by then.
    static void SetUpTestSuite() { framework_test::UseDriverModule(); }
};

TEST_F(FrameworkWindow, CreatedWindowGetsItsMessagesOnceCreateWindowHasReturned) {
    TestWindow window;
    HWND handle = window.CreateTopLevel();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(window.handle, handle);
    EXPECT_EQ(WindowBase::FindByHandle(handle), &window);
    EXPECT_EQ(harness::WindowText(handle), "Framework Window");
    // Sent while CreateWindow ran, before the handle was known: default treatment.
    EXPECT_FALSE(Contains(window.seen, WM_NCCREATE));
    EXPECT_FALSE(Contains(window.seen, WM_CREATE));
    // Afterwards the handler's result comes back unchanged.
    EXPECT_EQ(SendMessageA(handle, Ping, 0, 0), 12345);
    EXPECT_EQ(Window::MSW_Win_Dispatch(handle, Ping, 0, 0), 12345);
}

TEST_F(FrameworkWindow, WindowNoObjectOwnsGetsTheDefaultProcedure) {
    TestWindow owner;
    owner.CreateTopLevel();  // registers the class
    HWND stray = CreateWindowA(TestClass, "Stray", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr,
                               AppContext::instance, nullptr);
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(WindowBase::FindByHandle(stray), nullptr);
    // The default procedure reports the length of the title: "Stray" has 5 characters.
    EXPECT_EQ(Window::MSW_Win_Dispatch(stray, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_EQ(SendMessageA(stray, Ping, 0, 0), 0);
    DestroyWindow(stray);
}

TEST_F(FrameworkWindow, RegistryFindsTheNewestObjectFirstAndUnlinksAnyObject) {
    // Built from left to right, so newer is the latest and hides older, which has the same handle
    // 0xF001. optional lets each object be destroyed at a chosen moment instead of in scope order.
    std::optional<Mark> older(std::in_place, 1), middle(std::in_place, 2), newer(std::in_place, 1);
    EXPECT_EQ(WindowBase::FindByHandle(Mark::Handle(1)), &*newer);
    middle.reset();
    EXPECT_EQ(WindowBase::FindByHandle(Mark::Handle(2)), nullptr);
    EXPECT_EQ(WindowBase::FindByHandle(Mark::Handle(1)), &*newer);
    newer.reset();
    EXPECT_EQ(WindowBase::FindByHandle(Mark::Handle(1)), &*older);
    older.reset();
    EXPECT_EQ(WindowBase::FindByHandle(Mark::Handle(1)), nullptr);

    // Unlinking the middle object must leave both neighbours linked to each
    // other, so that the older one can be unlinked cleanly in turn.
    std::optional<Mark> first(std::in_place, 5), second(std::in_place, 6), third(std::in_place, 7);
    second.reset();
    first.reset();  // the older goes; the newer stays at the head
    EXPECT_EQ(WindowBase::FindByHandle(Mark::Handle(5)), nullptr);
    EXPECT_EQ(WindowBase::FindByHandle(Mark::Handle(7)), &*third);
    third.reset();
    EXPECT_EQ(WindowBase::FindByHandle(Mark::Handle(7)), nullptr);
}

TEST_F(FrameworkWindow, ClassNotAvailableIsReportedAndLeavesTheObjectRegistered) {
    TestWindow parent;
    ASSERT_NE(parent.CreateTopLevel(), nullptr);
    TestWindow window;
    window.classAvailable = false;
    HWND created = nullptr;
    {
        // Has to be watching before Create is called: Create waits in the box's modal loop until
        // the watcher's thread presses the button.
        BoxAnswer box;
        created = window.Create("Never", WS_CHILD, 0, 0, 10, 10, parent.handle, nullptr);
        // The watcher counts the box and fills info before it presses the button, so both are
        // complete once Create has returned.
        ASSERT_EQ(box.Seen(), 1);
        EXPECT_EQ(box.info.text, "Could not create window");
        EXPECT_EQ(box.info.caption, "Error");  // no caption text: the system's own
        EXPECT_EQ(box.info.icon, "warning");
        EXPECT_EQ(box.info.owner, parent.handle);
    }
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(window.handle, nullptr);
    EXPECT_EQ(window.parent, parent.handle);
    // The object is still registered with a null handle, so a lookup for null finds it; parent
    // does not match, as it has a real handle.
    EXPECT_EQ(WindowBase::FindByHandle(nullptr), &window);
}

TEST_F(FrameworkWindow, DestroyRunsTheHandlerToTheEndAndForgetsTheHandle) {
    TestWindow window;
    // Kept apart, since Destroy clears window.handle and the test still has to ask Windows about
    // the old one.
    HWND handle = window.CreateTopLevel();
    window.Destroy();
    EXPECT_TRUE(Contains(window.seen, WM_DESTROY));
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(window.handle, nullptr);
    window.Destroy();  // nothing left to do
    EXPECT_EQ(window.handle, nullptr);
}

TEST_F(FrameworkWindow, WindowAlreadyDestroyedWithItsParentOnlyLosesItsHandle) {
    TestWindow parent;
    parent.CreateTopLevel();
    TestWindow child;
    ASSERT_NE(child.Create("", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, parent.handle, nullptr), nullptr);
    DestroyWindow(parent.handle);  // behind the objects' backs, children first
    EXPECT_TRUE(Contains(child.seen, WM_DESTROY));
    // The system's destruction goes around Destroy, so the object still holds the handle of a
    // window that no longer exists.
    EXPECT_NE(child.handle, nullptr);
    child.Destroy();
    EXPECT_EQ(child.handle, nullptr);
    parent.Destroy();
    EXPECT_EQ(parent.handle, nullptr);
}

TEST_F(FrameworkWindow, TakenOverControlReachesItsObjectAndGetsItsProcedureBack) {
    TestWindow parent;
    parent.CreateTopLevel();
    TakenOverEdit edit;
    ASSERT_NE(edit.Create(parent.handle), nullptr);
    ASSERT_NE(edit.previousProc, nullptr);
    // 'a' and 'b' go on to the control while 'x' is counted and dropped, which leaves "ab" and one
    // swallowed. The last argument is the repeat count.
    for (char c : std::string("axb")) SendMessageA(edit.handle, WM_CHAR, static_cast<WPARAM>(c), 1);
    EXPECT_EQ(harness::WindowText(edit.handle), "ab");
    EXPECT_EQ(edit.swallowed, 1);
    // restored is set while WM_DESTROY is handled, so it can be checked only after this call.
    edit.Destroy();
    EXPECT_TRUE(edit.restored);
}

TEST_F(FrameworkWindow, SubwindowIsBoundAtItsFirstMessageBeforeWmInitDialog) {
    TestWindow owner;
    owner.CreateTopLevel();
    TestSubwindow panel;
    HWND handle = panel.Create(owner.handle, "FW_MODELESS_DLG");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(panel.handle, handle);
    EXPECT_EQ(panel.parent, owner.handle);
    ASSERT_FALSE(panel.seen.empty());
    // For a template with a font the dialog manager sends WM_SETFONT ahead of WM_INITDIALOG, so
    // binding the handle at WM_INITDIALOG would be too late.
    EXPECT_EQ(panel.seen.front(), static_cast<UINT>(WM_SETFONT));
    EXPECT_EQ(panel.handleAtFirstMessage, handle);
    EXPECT_EQ(panel.handleAtInit, handle);
    EXPECT_NE(GetDlgItem(handle, 101), nullptr);
    // Any non-zero result of the handler is reported as 1.
    EXPECT_EQ(Subwindow::MSW_Subwin_Dispatch(handle, Ping, 0, 0), 1);
    // A message TestSubwindow does not answer itself falls through to Subwindow::HandleMessage,
    // whose 0 leaves it to the dialog manager.
    EXPECT_EQ(Subwindow::MSW_Subwin_Dispatch(handle, WM_APP + 2, 0, 0), 0);
    EXPECT_EQ(Subwindow::MSW_Subwin_Dispatch(GetDesktopWindow(), Ping, 0, 0), 0);  // no object
}

TEST_F(FrameworkWindow, PlainSubwindowLetsTheDialogManagerSetTheFocus) {
    Subwindow panel;
    HWND handle = panel.Create(nullptr, "FW_MODELESS_DLG");
    ASSERT_NE(handle, nullptr);
    // A result of 1 for WM_INITDIALOG asks the dialog manager to set the focus; 0 would mean that
    // the handler had already chosen it.
    EXPECT_EQ(Subwindow::MSW_Subwin_Dispatch(handle, WM_INITDIALOG, 0, 0), 1);
    EXPECT_EQ(Subwindow::MSW_Subwin_Dispatch(handle, WM_COMMAND, IDOK, 0), 0);
}

TEST_F(FrameworkWindow, SubwindowWithoutTemplateFailsSilently) {
    TestSubwindow panel;
    // Returning true keeps the watcher answering and counting. An unexpected box would hold Create
    // in its modal loop until the watcher had seen it, so the zero checked after Create needs no
    // extra wait.
    framework_test::DialogWatcher watcher([](HWND box) {
        harness::PressButton(box, IDOK);
        return true;
    });
    EXPECT_EQ(panel.Create(nullptr, "NO_SUCH_TEMPLATE"), nullptr);
    EXPECT_EQ(panel.handle, nullptr);
    EXPECT_EQ(watcher.Seen(), 0);
}

TEST_F(FrameworkWindow, SubwindowDestroyAndTheDestructorSafetyNet) {
    TestWindow owner;
    owner.CreateTopLevel();
    HWND first = nullptr;
    {
        TestSubwindow panel;
        first = panel.Create(owner.handle, "FW_MODELESS_DLG");
        panel.Destroy();
        EXPECT_TRUE(Contains(panel.seen, WM_DESTROY));
        EXPECT_EQ(panel.handle, nullptr);
        EXPECT_FALSE(IsWindow(first));
    }
    HWND second = nullptr;
    {
        // Destroy is not called on this one: its window must go with the Subwindow destructor
        // alone.
        Subwindow panel;
        second = panel.Create(owner.handle, "FW_MODELESS_DLG");
        ASSERT_NE(second, nullptr);
    }  // destroyed with its object
    EXPECT_FALSE(IsWindow(second));
}

TEST_F(FrameworkWindow, SubwindowDestroyedWithItsOwnerOnlyLosesItsHandle) {
    TestWindow owner;
    owner.CreateTopLevel();
    TestSubwindow panel;
    ASSERT_NE(panel.Create(owner.handle, "FW_MODELESS_DLG"), nullptr);
    owner.Destroy();  // Windows destroys the owned dialog with it
    EXPECT_TRUE(Contains(panel.seen, WM_DESTROY));
    EXPECT_FALSE(IsWindow(panel.handle));
    panel.Destroy();
    EXPECT_EQ(panel.handle, nullptr);
}

}  // namespace
