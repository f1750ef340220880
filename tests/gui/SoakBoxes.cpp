/*
 * Finds the visible dialog boxes of one process and presses their buttons until they are gone. The
 * caller polls Answer, which keeps a record per box handle of when it was first seen and how often
 * it was pressed, and hands the enabled box to Press once its wait is over. BeginAction has to
 * come before an action's first poll, as it reseeds the choice of button and restarts the counts.
 */
#include "tests/gui/SoakBoxes.h"

#include "tests/gui/Harness.h"

#include <algorithm>
#include <iterator>

namespace soak {

namespace {

std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::vector<HWND> DirectChildren(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// The caption and every text of the box, for the report of a failure.
std::string TextOf(HWND box) {
    std::string text = harness::WindowText(box);
    for (HWND child : DirectChildren(box))
        if (lstrcmpiA(ClassOf(child).c_str(), "Static") == 0) {
            const std::string line = harness::WindowText(child);
            if (!line.empty()) text += " | " + line;
        }
    return text;
}

bool HasFields(HWND box) {
    for (HWND child : DirectChildren(box)) {
        const std::string name = ClassOf(child);
        if (lstrcmpiA(name.c_str(), "Edit") == 0 || lstrcmpiA(name.c_str(), "ComboBox") == 0 ||
            lstrcmpiA(name.c_str(), "ListBox") == 0 || lstrcmpiA(name.c_str(), "SysListView32") == 0)
            return true;
    }
    return false;
}

// The enabled push buttons of a box but its Help button, which would start
// the help viewer.
std::vector<HWND> AnswerButtons(HWND box) {
    std::vector<HWND> buttons;
    for (HWND child : DirectChildren(box)) {
        if (lstrcmpiA(ClassOf(child).c_str(), "Button") != 0 || !IsWindowVisible(child) || !IsWindowEnabled(child))
            continue;
        const LONG kind = GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK;
        if (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON) continue;
        const int id = GetDlgCtrlID(child);
        std::string text = harness::WindowText(child);
        CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
        // Either one of these ids or a caption containing "help" in any letter case rules a button
        // out.
        if (id == 998 || id == IDHELP || id == 1038 || text.find("help") != std::string::npos) continue;
        buttons.push_back(child);
    }
    return buttons;
}

bool Click(HWND box, int id) {
    HWND button = GetDlgItem(box, id);
    if (!button || !IsWindowEnabled(button)) return false;
    harness::PressButton(box, id);
    return true;
}

}  // namespace

void Boxes::BeginAction(unsigned seed) {
    decisions_.seed(seed);
    // The records in shown_ stay, so a box left over from the last action is not counted again.
    seenThisAction_ = 0;
    textsThisAction_.clear();
}

int Boxes::Answer() {
    std::vector<HWND> boxes;
    for (HWND window : harness::WindowsOfProcess(processId_, "#32770"))
        if (IsWindowVisible(window)) boxes.push_back(window);
    // Closed boxes are dropped before new ones are added: Windows may reuse a handle, and a new
    // box must start with no answers.
    for (auto it = shown_.begin(); it != shown_.end();)
        it = (!IsWindow(it->first) || !IsWindowVisible(it->first)) ? shown_.erase(it) : std::next(it);
    const DWORD now = GetTickCount();
    HWND front = nullptr;
    for (HWND box : boxes) {
        auto found = shown_.find(box);
        if (found == shown_.end()) {
            Shown& shown = shown_[box];
            shown.since = now;
            shown.text = TextOf(box);
            ++seenThisAction_;
            if (textsThisAction_.size() < 8) textsThisAction_.push_back(shown.text);
        }
        // The box on top of the others is the enabled one.
        if (!front && IsWindowEnabled(box)) front = box;
    }
    if (front) {
        // The first wait is 30 ms from when the box was seen, as lastAnswer is still 0. After one
        // answer it is 400 ms and after six or more 900 ms, counted from the last press.
        Shown& shown = shown_[front];
        // A box is answered at once; one that stays is pressed again, less often.
        const DWORD wait = shown.answers == 0 ? 30 : 300 + 100 * static_cast<DWORD>(std::min(shown.answers, 6));
        if (now - std::max(shown.since, shown.lastAnswer) >= wait) Press(front, shown);
    }
    return static_cast<int>(boxes.size());
}

void Boxes::Press(HWND box, Shown& shown) {
    shown.lastAnswer = GetTickCount();
    // Attempt 0 takes a random answer button unless the box has fields. Otherwise attempts 0 to 3
    // try Cancel, OK, No and WM_CLOSE, and attempt 4 starts over with Cancel. A button that is
    // missing or disabled turns its attempt into WM_CLOSE.
    const int attempt = shown.answers++;
    if (attempt == 0 && !HasFields(box)) {
        const std::vector<HWND> buttons = AnswerButtons(box);
        if (!buttons.empty()) {
            harness::PressButton(box, GetDlgCtrlID(buttons[decisions_() % buttons.size()]));
            return;
        }
    }
    switch (attempt % 4) {
    case 0:
        if (Click(box, IDCANCEL)) return;
        break;
    case 1:
        if (Click(box, IDOK)) return;
        break;
    case 2:
        if (Click(box, IDNO)) return;
        break;
    default: break;
    }
    PostMessageA(box, WM_CLOSE, 0, 0);
}

// The age runs from the poll that first saw the box, so it is only as fresh as the last Answer.
std::string Boxes::ShownLongerThan(DWORD ms) const {
    const DWORD now = GetTickCount();
    for (const auto& entry : shown_)
        if (now - entry.second.since > ms) return entry.second.text;
    return "";
}

}  // namespace soak
