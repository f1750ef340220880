/*
 * Drives the calculator from outside its process and reads its state back from its windows. Start
 * writes the settings, launches the program and stores the main window, which the lookups and
 * input methods then work from; Close ends the program and forgets that window. Child controls are
 * looked up afresh at each call and not kept. Input goes two ways: messages sent straight to a
 * control, or real mouse and keyboard input under a probe, which first needs the main window in
 * front.
 */
#include "tests/gui/CalculatorSession.h"

#include "tests/gui/ProgramProbe.h"

#include <initializer_list>
#include <utility>

namespace calculator {

namespace {
// A bare name, which the profile functions look up in the Windows directory; Start deletes the
// file there for that reason.
const char* const SettingsFile = "pellix.ini";

// Carries the criteria into FindChild and the match back out. A negative controlId accepts any
// child of the class.
struct ChildSearch {
    const char* className;
    int controlId;
    HWND found;
};

// Returns as an enumeration callback does: TRUE to go on, FALSE once a match is stored.
BOOL CALLBACK FindChild(HWND child, LPARAM data) {
    auto* search = reinterpret_cast<ChildSearch*>(data);
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, search->className) != 0) return TRUE;
    // GetDlgItem sees only direct children, so a panel matches only when it holds the control
    // itself.
    if (search->controlId >= 0 && !GetDlgItem(child, search->controlId)) return TRUE;
    search->found = child;
    return FALSE;
}

HWND DirectChild(HWND parent, const char* className, int needsControl) {
    ChildSearch search{className, needsControl, nullptr};
    // Walks the direct children only. EnumChildWindows would descend into the panels too, and an
    // edit field in one of them could pass for the entry line.
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (!FindChild(child, reinterpret_cast<LPARAM>(&search))) break;
    return search.found;
}
}  // namespace

// A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height:
// with a base of 8 by 16, 10 units are 20 pixels either way. MulDiv rounds to the nearest pixel.
int DialogX(int units) { return MulDiv(units, LOWORD(GetDialogBaseUnits()), 4); }
int DialogY(int units) { return MulDiv(units, HIWORD(GetDialogBaseUnits()), 8); }

RECT RectInParent(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    // The rectangle is converted as two points, its corners, from screen coordinates (null) to the
    // parent's.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

Session::~Session() { Close(); }

bool Session::Start(std::map<std::string, std::string> settings) {
    const std::string file = harness::WindowsDirectory() + "\\" + SettingsFile;
    // Writing a profile string changes just its own key, so keys of an earlier run would survive
    // without this.
    harness::RemoveFile(file);
    if (!settings.count("Tips")) settings["Tips"] = "0";
    for (const auto& entry : settings)
        WritePrivateProfileStringA("Pellix", entry.first.c_str(), entry.second.c_str(), SettingsFile);
    // Three nulls flush the system's cached copy of the file, so that the program started next
    // reads these values.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, SettingsFile);
    if (!program_.Start(harness::ProgramPath("pellix.exe"))) return false;
    main_ = harness::WaitForWindow("Pellix", "Vantor's Pellix");
    if (main_) harness::Sync(main_);
    return main_ != nullptr;
}

// A tape left unsaved is not saved: the question about it is answered No.
void Session::Close() {
    if (!program_.Running()) return;
    // Posted, because closing may open a question, and a sent message would not return until it is
    // answered.
    if (main_) PostMessageA(main_, WM_CLOSE, 0, 0);
    // Looks for questions again in each round, since one may appear some time after WM_CLOSE. The
    // short wait for the exit both paces the loop and ends it.
    harness::WaitUntil([this] {
        for (HWND box : harness::WindowsOfProcess(program_.Id(), "#32770"))
            if (IsWindowVisible(box)) harness::PressButton(box, IDNO);
        return program_.WaitForExit(50);
    });
    if (program_.Running()) program_.Kill();
    main_ = nullptr;
}

HWND Session::Panel(int controlId) const { return DirectChild(main_, "#32770", controlId); }

HWND Session::Entry() const { return DirectChild(main_, "Edit", -1); }

HWND Session::EntryFrame() const {
    for (HWND child = GetWindow(main_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        // Static types are numbers, not flags, so the masked value is compared whole:
        // SS_ENHMETAFILE (15) contains all the bits of SS_BLACKFRAME (7).
        if (lstrcmpiA(name, "Static") == 0 && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_BLACKFRAME)
            return child;
    }
    return nullptr;
}

HWND Session::TapeList() const { return GetDlgItem(main_, 160); }

int Session::TapeCount() const {
    HWND list = TapeList();
    if (!list) return 0;
    // Stays 0 when the list does not answer in time, the same result as for no list.
    DWORD_PTR count = 0;
    SendMessageTimeoutA(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, harness::Patience, &count);
    return static_cast<int>(count);
}

HWND Session::Focus() const {
    // Lets focus changes still under way finish before the focus is read.
    harness::Sync(main_);
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails without the size. It is used because GetFocus knows only the windows
    // of the calling thread's own queue.
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(main_, nullptr), &info);
    return info.hwndFocus;
}

namespace {
// Sent, not posted, so that the click has been handled when this returns.
void PressAndRelease(HWND window, int x, int y) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y), SMTO_NORMAL, harness::Patience, &result);
    SendMessageTimeoutA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y), SMTO_NORMAL, harness::Patience, &result);
}
}  // namespace

void Session::Click(HWND button) const {
    // A push button reports its click at the release, if that lies inside it; the point (3, 3) is
    // just within its corner.
    PressAndRelease(button, 3, 3);
    harness::Sync(main_);
}

void Session::ClickInto(HWND control, int x, int y) const { PressAndRelease(control, x, y); }

// As EM_SETSEL has it, 0 and -1 select everything, and equal values only place the caret.
void Session::Select(HWND edit, int start, int end) const {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(edit, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end), SMTO_NORMAL,
                        harness::Patience, &result);
}

namespace {
// Each pair is a virtual key and whether it is released; the events keep the order given.
std::vector<INPUT> Keys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> inputs;
    for (const auto& key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key.first;
        input.ki.dwFlags = key.second ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    return inputs;
}

// Holds no position, so the button event happens wherever the pointer is.
INPUT Mouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}
}  // namespace

// The probe's hooks are on the program only while input is given, so that
// the program is not slowed by them otherwise.
void Session::MouseClick(HWND window, POINT at, bool right, int clicks) const {
    const harness::ProgramProbe probe(main_);
    SetForegroundWindow(main_);
    harness::Sync(main_);
    ClientToScreen(window, &at);
    // The pointer must be there before the buttons go down; moved in the
    // same input stream as the clicks that follow, so they land there.
    harness::MoveMouse(at);
    std::vector<INPUT> buttons;
    // Two clicks become down, up, down, up in one batch, close enough together to count as a
    // double click.
    for (int i = 0; i < clicks; ++i) {
        buttons.push_back(Mouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN));
        buttons.push_back(Mouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP));
    }
    probe.SendInputAndWait(buttons);
    harness::Sync(main_);
}

void Session::PressKey(WORD virtualKey, bool alt) const {
    const harness::ProgramProbe probe(main_);
    SetForegroundWindow(main_);
    harness::Sync(main_);
    // Alt goes down first and up last, so that the key arrives with Alt held and no key stays down
    // for later input.
    if (alt)
        probe.SendInputAndWait(Keys({{VK_MENU, false}, {virtualKey, false}, {virtualKey, true}, {VK_MENU, true}}));
    else
        probe.SendInputAndWait(Keys({{virtualKey, false}, {virtualKey, true}}));
    harness::Sync(main_);
}

void Session::PressShifted(WORD virtualKey) const {
    const harness::ProgramProbe probe(main_);
    SetForegroundWindow(main_);
    harness::Sync(main_);
    probe.SendInputAndWait(Keys({{VK_SHIFT, false}, {virtualKey, false}, {virtualKey, true}, {VK_SHIFT, true}}));
    harness::Sync(main_);
}

void Session::WaitForPainted() const {
    const harness::ProgramProbe probe(main_);
    // Posted work comes first, as it may cause the drawing that is waited for last.
    probe.WaitForPosted();
    harness::Sync(main_);
    probe.WaitForPainted();
}

int Pixels::Count(unsigned colour, int top, int bottom) const {
    int count = 0;
    // A band reaching below the image is cut off: rows 10 to 30 of a 20-row image count rows 10 to
    // 19. top must not be negative, as At checks no bounds.
    for (int y = top; y < bottom && y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (At(x, y) == colour) ++count;
    return count;
}

Pixels CapturePixels(HWND window) {
    Pixels pixels;
    pixels.rgb = harness::WindowPixels(window);
    // A failed capture keeps width and height at 0, so Count finds nothing and never indexes the
    // empty vector.
    if (pixels.rgb.empty()) return pixels;
    RECT client{};
    GetClientRect(window, &client);
    pixels.width = client.right;
    pixels.height = client.bottom;
    return pixels;
}

}  // namespace calculator
