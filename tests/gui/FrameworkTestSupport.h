#pragma once
// For framework tests that run inside the driver itself: the driver's module
// stands in for a program (its own templates in FrameworkTest.rc), and a
// watcher thread answers the dialogs and message boxes the test's thread
// opens while it waits in their modal loops.
#include "framework/AppContext.h"
#include "framework/InitApplication.h"
#include "tests/gui/Harness.h"

#include <atomic>
#include <functional>
#include <set>
#include <thread>

namespace framework_test {

// Sets the driver up as a program: AppContext from its module, real boxes
// and file dialogs.
inline void UseDriverModule() { InitApplication(GetModuleHandleA(nullptr), nullptr); }

// Calls `act` with every visible dialog of this process as it appears, from
// its own thread, until `act` returns false or the watcher is destroyed.
class DialogWatcher {
public:
    explicit DialogWatcher(std::function<bool(HWND)> act) : thread_([this, act] { Watch(act); }) {}
    DialogWatcher(const DialogWatcher&) = delete;
    DialogWatcher& operator=(const DialogWatcher&) = delete;
    ~DialogWatcher() {
        stop_ = true;
        thread_.join();
    }
    int Seen() const { return seen_; }

private:
    void Watch(const std::function<bool(HWND)>& act) {
        std::set<HWND> handled;
        while (!stop_) {
            for (HWND dialog : harness::WindowsOfProcess(GetCurrentProcessId(), "#32770")) {
                if (!IsWindowVisible(dialog) || !handled.insert(dialog).second) continue;
                ++seen_;
                if (!act(dialog)) return;
            }
            Sleep(20);
        }
    }

    std::atomic<bool> stop_{false};
    std::atomic<int> seen_{0};
    std::thread thread_;
};

// Reads the first box that appears and answers it with `button`.
class BoxAnswer {
public:
    explicit BoxAnswer(int button = IDOK)
        : watcher_([this, button](HWND box) {
              info = harness::ReadBox(box);
              harness::PressButton(box, button);
              return false;
          }) {}
    int Seen() const { return watcher_.Seen(); }

    harness::BoxInfo info;

private:
    DialogWatcher watcher_;
};

}  // namespace framework_test
