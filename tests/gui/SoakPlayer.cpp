/*
 * Carries out one action line at a time against the running calculator and reports how it coped.
 * Play splits the line into a verb and numbers, and nearly every verb ends in Send or Post, which
 * deliver a message and then stay in WaitAnswering until it is handled. That loop keeps answering
 * boxes through Boxes and watches for a crash, a hang or a box that stays. The first failure is
 * kept in outcome_ and turns the remaining steps of the action into no-ops, and CheckAnswers gives
 * the final verdict.
 */
#include "tests/gui/SoakPlayer.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "tests/gui/SoakClipboard.h"
#include "tests/gui/SoakTapeCheck.h"

namespace soak {

namespace {

// How long the window may take to answer, and how long an action may go on
// while the window answers but the action's own message does not return
// (the program runs a loop of its own that nothing ends).
constexpr DWORD AnswerWithin = 10000;
constexpr DWORD ActionWithin = 120000;

// Replies to the player's sends, by send number (SendMessageCallback).
std::set<ULONG_PTR> answeredSends;
// Windows calls this on the sending thread while that thread looks at its message queue, so the
// set needs no lock.
void CALLBACK SendAnswered(HWND, UINT, ULONG_PTR send, LRESULT) { answeredSends.insert(send); }

// WM_NULL does nothing in the receiver, so a reply shows only that its thread still takes
// messages. False means no reply within 10 s or a send that failed, for instance because the
// window is gone.
bool Answers(HWND window) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, AnswerWithin, &result) != 0;
}

// Wine's crash dialog for any program.
std::string CrashWindow() {
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (!IsWindowVisible(window)) continue;
        char title[200] = {};
        GetWindowTextA(window, title, sizeof title);
        if (std::string(title).find("Program Error") != std::string::npos) return title;
    }
    return "";
}

// "cmd 33 0" gives the verb "cmd" and returns "33 0". A line without a space is all verb and
// returns "".
std::string Arguments(const std::string& action, std::string& verb) {
    const std::size_t space = action.find(' ');
    verb = action.substr(0, space);
    return space == std::string::npos ? "" : action.substr(space + 1);
}

}  // namespace

const char* StatusName(Status status) {
    switch (status) {
    case Status::Ok: return "ok";
    case Status::Crash: return "crash";
    case Status::Hang: return "hang";
    case Status::Storm: return "box storm";
    case Status::Stuck: return "stuck";
    case Status::TapeFault: return "tape check failed";
    }
    return "?";
}

Player::Player(pellix_test::Pellix& pellix) : pellix_(pellix), boxes_(pellix.program.Id()) {}

void Player::Fail(Status status, const std::string& detail) {
    // The first failure is usually the cause of those after it, so it is not overwritten.
    if (Failed()) return;
    outcome_ = {status, detail};
}

// Returns when `done` holds and no box is shown, or when a failure has been recorded. Callers
// therefore check Failed() before they rely on the result.
template <typename Done>
void Player::WaitAnswering(Done done) {
    const DWORD start = GetTickCount();
    DWORD quietSince = start, lookedAt = start, crashLookedAt = start;
    int shown = 0;
    while (!Failed()) {
        // Most actions end at once; the program's windows are looked at
        // less often, as that asks the server about every window.
        const bool finished = done();
        const DWORD now = GetTickCount();
        // A finished action forces a look at the boxes at once, without the 20 ms pause, since a
        // box it opened must be answered before the action counts as over.
        if (finished || now - lookedAt >= 20) {
            lookedAt = now;
            if (!pellix_.program.Running()) return Fail(Status::Crash, "the program ended");
            shown = boxes_.Answer();
            if (finished && shown == 0) return;
        }
        if (now - crashLookedAt >= 500) {
            crashLookedAt = now;
            const std::string crash = CrashWindow();
            if (!crash.empty()) return Fail(Status::Crash, crash);
            const std::string staying = boxes_.ShownLongerThan(30000);
            if (!staying.empty()) return Fail(Status::Stuck, "a box stayed 30 s: " + staying);
        }
        // While a box is up the program is waiting for an answer and not hanging, so the quiet
        // time starts anew. ShownLongerThan limits how long that can go on.
        if (shown) quietSince = now;
        if (now - quietSince >= AnswerWithin) {
            if (!Answers(pellix_.main))
                return Fail(pellix_.program.Running() ? Status::Hang : Status::Crash,
                            "the window did not answer within 10 s");
            // Reached only after 10 s without a box, so the 120 s are a lower bound and the
            // verdict may come somewhat later.
            if (now - start >= ActionWithin)
                return Fail(Status::Stuck, "the action went on for 120 s though the window answers");
            // The clock is read again because Answers may itself have taken up to 10 s, which
            // `now` does not include.
            quietSince = GetTickCount();
        }
        // Looking at the queue delivers the reply of a send.
        MSG message{};
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
        // Sleeps for at most 1 ms, less when a message arrives, so the loop neither spins nor
        // delays a reply.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
}

// A plain SendMessage would block here while the handler shows a modal box, and nobody would
// answer that box. The callback form returns at once and leaves this thread free to do so. A null
// window, such as a hidden tape list, is passed over.
void Player::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Failed() || !window) return;
    static ULONG_PTR lastSend = 0;
    // Numbers are never reused, so a late reply to a send that was given up cannot be taken for
    // the reply to a newer one.
    const ULONG_PTR send = ++lastSend;
    if (!SendMessageCallbackA(window, message, wParam, lParam, SendAnswered, send)) return;
    WaitAnswering([send] { return answeredSends.count(send) != 0; });
    answeredSends.erase(send);
}

void Player::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Failed() || !window) return;
    PostMessageA(window, message, wParam, lParam);
    // Handling a key posts its character in turn: a second mark waits for that too.
    for (int round = 0; round < 2 && !Failed(); ++round) {
        // For a key the queue runs: key down, key up, first mark, the character made from the key,
        // second mark. Waiting for the first alone could end before the character is handled.
        const UINT_PTR mark = pellix_.probe->PostMark();
        WaitAnswering([&] { return pellix_.probe->MarkTaken(mark); });
    }
}

HWND Player::LineEditor() const {
    HWND list = TapeList();
    HWND editor = list ? FindWindowExA(list, nullptr, "Edit", nullptr) : nullptr;
    return editor && IsWindowVisible(editor) ? editor : nullptr;
}

// Gives a point on the item in the list's client coordinates, with `across` in thousandths of its
// visible width. False when there is no list, no such item or no reply.
bool Player::ItemPoint(int index, int across, POINT& point) {
    HWND list = TapeList();
    if (!list) return false;
    auto itemRect = [&](RECT& item) {
        // The rectangle comes back through a pointer into this process, which Windows supports
        // only for a send that waits. Send does not fit, as it also discards the result.
        DWORD_PTR result = LB_ERR;
        return SendMessageTimeoutA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item), SMTO_NORMAL,
                                   AnswerWithin, &result) &&
               static_cast<LRESULT>(result) != LB_ERR;
    };
    RECT item{}, client{};
    if (!itemRect(item)) return false;
    GetClientRect(list, &client);
    if (item.bottom <= 0 || item.top >= client.bottom) {
        // Out of view: brought into it first, as the scroll bar would.
        Send(list, LB_SETTOPINDEX, index, 0);
        // Scrolling has moved the item, so the old rectangle no longer holds.
        if (Failed() || !itemRect(item)) return false;
    }
    // The right edge is cut at the client area so that a wide item is not clicked outside the
    // view. With left 0, a width of 200 and across 500, x becomes 100.
    const long width = std::max(1L, std::min(item.right, client.right) - item.left);
    point.x = item.left + static_cast<int>(width * across / 1000);
    point.y = (item.top + item.bottom) / 2;
    return true;
}

Observed Player::Observe() const {
    Observed window;
    if (HWND list = TapeList()) {
        DWORD_PTR count = 0;
        if (SendMessageTimeoutA(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, AnswerWithin, &count))
            window.tapeItems = static_cast<int>(count);
    }
    window.iconic = IsIconic(pellix_.main) != FALSE;
    window.zoomed = IsZoomed(pellix_.main) != FALSE;
    for (HWND panel : pellix_test::Children(pellix_.main, "#32770"))
        for (HWND button : pellix_test::Children(panel, "Button"))
            if (IsWindowVisible(button) && IsWindowEnabled(button)) window.panelButtons.push_back(GetDlgCtrlID(button));
    return window;
}

void Player::Keys(const std::string& codes, bool editorOnly) {
    for (int code : SplitCodes(codes)) {
        // Looked up again for each code, because a key may open or close the editor. With
        // editorOnly the remaining codes are dropped once it has closed and do not end up in the
        // main window.
        HWND editor = LineEditor();
        if (editorOnly && !editor) return;
        Send(editor ? editor : pellix_.main, WM_CHAR, static_cast<WPARAM>(code), 1);
    }
}

// 0-5 Enter takes the edit, 6-7 Esc abandons it, 8 a click on another line
// leaves it, 9 leaves it open.
void Player::FinishEdit(int mode, int otherLine) {
    HWND editor = LineEditor();
    if (!editor) return;
    if (mode < 6) return Send(editor, WM_CHAR, '\r', 1);
    if (mode < 8) return Send(editor, WM_CHAR, 27, 1);
    if (mode == 8) Click("click", otherLine, 500, 0);
}

void Player::Click(const std::string& verb, int index, int across, int modifiers) {
    POINT point{};
    if (!ItemPoint(index, across, point)) return;
    HWND list = TapeList();
    const LPARAM at = MAKELPARAM(point.x, point.y);
    // The order is the one Windows gives for a real double click: down, up, double click, up. The
    // modifiers go with the first pair only.
    Send(list, WM_LBUTTONDOWN, MK_LBUTTON | modifiers, at);
    Send(list, WM_LBUTTONUP, modifiers, at);
    if (verb == "click") return;
    Send(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    Send(list, WM_LBUTTONUP, 0, at);
}

// A key as the keyboard gives it, to the window with the focus.
void Player::PostedKey(int virtualKey) {
    GUITHREADINFO thread{};
    // GetGUIThreadInfo fails unless the size is set. The key then goes to the main window, as it
    // does when nothing has the focus.
    thread.cbSize = sizeof thread;
    HWND to = pellix_.main;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(pellix_.main, nullptr), &thread) && thread.hwndFocus)
        to = thread.hwndFocus;
    const UINT scan = MapVirtualKeyA(virtualKey, 0);
    // These keys share scan codes with others, such as Delete with the decimal point of the number
    // pad, and the extended flag tells them apart. VK_PRIOR to VK_DOWN covers Page Up, Page Down,
    // End, Home and the arrows.
    const bool extended = virtualKey == VK_DELETE || virtualKey == VK_INSERT ||
                          (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) || virtualKey == VK_DIVIDE;
    // Bit 0 is a repeat count of 1, the scan code starts at bit 16 and bit 24 marks an extended
    // key. Delete with scan code 0x53 gives 0x01530001, and its key up, with bits 30 and 31 added,
    // 0xC1530001.
    const LPARAM keyData = 1 | (scan << 16) | (extended ? 1 << 24 : 0);
    PostMessageA(to, WM_KEYDOWN, virtualKey, keyData);
    Post(to, WM_KEYUP, virtualKey, keyData | 0xC0000000);
}

void Player::PanelButton(int id) {
    for (HWND panel : pellix_test::Children(pellix_.main, "#32770"))
        if (HWND button = GetDlgItem(panel, id)) {
            // The first panel that has the id decides, even if its button can no longer be pressed
            // since it was observed.
            if (IsWindowVisible(button) && IsWindowEnabled(button)) Send(button, BM_CLICK, 0, 0);
            return;
        }
}

// Reads the whole tape as the user can (Select All, Copy) and checks it;
// an editor left open is abandoned and a minimised window restored first.
void Player::CheckTape(const std::string& tag) {
    if (IsIconic(pellix_.main)) Send(pellix_.main, WM_SYSCOMMAND, SC_RESTORE, 0);
    if (HWND editor = LineEditor()) Send(editor, WM_CHAR, 27, 1);
    // Cleared first, so that a copy that does nothing shows up as an empty text and not as the
    // contents of an earlier copy.
    harness::SetClipboardText("");
    Send(pellix_.main, WM_COMMAND, IDM_SELECT_ALL, 0);
    // The item count and the selection count are taken between Select All and Deselect All, as
    // TapeFaults compares both with the copied text.
    const Observed window = Observe();
    DWORD_PTR selected = 0;
    if (HWND list = TapeList()) SendMessageTimeoutA(list, LB_GETSELCOUNT, 0, 0, SMTO_NORMAL, AnswerWithin, &selected);
    Send(pellix_.main, WM_COMMAND, IDM_COPY, 0);
    const std::string text = harness::ClipboardText();
    Send(pellix_.main, WM_COMMAND, IDM_DESELECT_ALL, 0);
    // After a failure the text may be incomplete, and judging it would say nothing about the tape.
    if (Failed()) return;
    const std::vector<std::string> faults = TapeFaults(text, window.tapeItems, static_cast<int>(selected));
    if (faults.empty()) return;
    std::string detail = "tape check " + tag + ":";
    for (const std::string& fault : faults) detail += " " + fault + ";";
    Fail(Status::TapeFault, detail);
}

void Player::CheckAnswers() {
    if (Failed()) return;
    if (!pellix_.program.Running()) return Fail(Status::Crash, "the program ended");
    if (!IsWindow(pellix_.main)) return Fail(Status::Crash, "the main window is gone");
    if (!Answers(pellix_.main))
        return Fail(pellix_.program.Running() ? Status::Hang : Status::Crash, "the window did not answer within 10 s");
    // Up to three boxes for one action are accepted, and the fourth makes it a storm. The count
    // covers all of them, but at most eight texts are listed.
    if (boxes_.SeenThisAction() > 3) {
        std::string detail = std::to_string(boxes_.SeenThisAction()) + " boxes for one action:";
        for (const std::string& text : boxes_.TextsThisAction()) detail += " [" + text + "]";
        Fail(Status::Storm, detail);
    }
}

Outcome Player::Play(const std::string& action, unsigned decisionSeed) {
    outcome_ = {};
    boxes_.BeginAction(decisionSeed);
    std::string verb;
    const std::string arguments = Arguments(action, verb);
    int a = 0, b = 0, c = 0, d = 0;
    // Numbers that are absent stay 0. For "keys 53,43" only a is read, and Keys splits the text
    // itself.
    std::sscanf(arguments.c_str(), "%d %d %d %d", &a, &b, &c, &d);
    HWND list = TapeList();
    // The argument order is that of the action line, not of the message: "sel 2 5 1" selects items
    // 2 to 5, and "setsel 3 1" selects item 3. An unknown verb matches no branch, and only
    // CheckAnswers runs.
    if (verb == "keys") Keys(arguments, false);
    else if (verb == "ekeys") Keys(arguments, true);
    else if (verb == "efinish") FinishEdit(a, b);
    else if (verb == "cmd") Send(pellix_.main, WM_COMMAND, MAKEWPARAM(a, b), 0);
    else if (verb == "clip") {
        // Read again as unsigned, since a seed above 2147483647 does not fit the signed numbers
        // read before.
        unsigned kind = 0, seed = 0;
        std::sscanf(arguments.c_str(), "%u %u", &kind, &seed);
        PutOnClipboard(ClipboardContents(static_cast<int>(kind), seed));
    }
    else if (verb == "sel") Send(list, LB_SELITEMRANGE, c, MAKELPARAM(a, b));
    else if (verb == "setsel") Send(list, LB_SETSEL, b, a);
    else if (verb == "cursel") Send(list, LB_SETCARETINDEX, a, 0);
    else if (verb == "click") Click(verb, a, b, c);
    else if (verb == "dblclk" || verb == "rdblclk") Click("dblclk", a, b, 0);
    else if (verb == "resize") {
        // Carried out by the program's own thread, so that a program that
        // hangs meanwhile cannot hold up the test.
        SetWindowPos(pellix_.main, nullptr, a, b, c, d, SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
        // SetWindowPos returns here without waiting for the program, so this empty message brings
        // in WaitAnswering to deal with boxes or a hang.
        Send(pellix_.main, WM_NULL, 0, 0);
    } else if (verb == "syscmd") Send(pellix_.main, WM_SYSCOMMAND, a, 0);
    else if (verb == "pkey") PostedKey(a);
    else if (verb == "pchar") Post(pellix_.main, WM_CHAR, a, 1);
    else if (verb == "psyschar") Post(pellix_.main, WM_SYSCHAR, a, 1 | (1 << 29));
    else if (verb == "pbtn") PanelButton(a);
    else if (verb == "vscroll") Send(list, WM_VSCROLL, MAKEWPARAM(a, b), 0);
    else if (verb == "shot") harness::Screenshot("soak-" + arguments);
    else if (verb == "tapecheck") CheckTape(arguments);
    // Verbs of the monkey tool that need its run folder or real mouse
    // input (clipfile, rclick, wheel) are passed over.
    CheckAnswers();
    return outcome_;
}

}  // namespace soak
