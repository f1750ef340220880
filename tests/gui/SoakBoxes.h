#pragma once
// Answers every dialog and message box the calculator shows while the soak
// test drives it: a box gets one of its buttons (never Help), chosen by the
// action's decision seed; a dialog with fields (the file dialogs, the
// financial calculators, the tape configuration) is cancelled. A box that
// stays is pressed again with Cancel, OK, No and at last WM_CLOSE.
#include "framework/Win32.h"

#include <map>
#include <random>
#include <string>
#include <vector>

namespace soak {

class Boxes {
public:
    explicit Boxes(DWORD processId) : processId_(processId) {}

    // A new action begins: its boxes are counted from 0 and answered with
    // decisions from `seed`.
    void BeginAction(unsigned seed);
    // Looks at the program's boxes and answers the front one when it is due.
    // Returns how many are shown.
    int Answer();
    // Boxes first seen during this action, and what the first ones said.
    int SeenThisAction() const { return seenThisAction_; }
    const std::vector<std::string>& TextsThisAction() const { return textsThisAction_; }
    // A box of this action that has been shown for longer than `ms`; "" when none.
    std::string ShownLongerThan(DWORD ms) const;

private:
    struct Shown {
        DWORD since = 0;
        DWORD lastAnswer = 0;
        int answers = 0;
        std::string text;
    };
    void Press(HWND box, Shown& shown);

    DWORD processId_;
    std::mt19937 decisions_;
    std::map<HWND, Shown> shown_;
    int seenThisAction_ = 0;
    std::vector<std::string> textsThisAction_;
};

}  // namespace soak
