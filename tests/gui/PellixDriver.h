#pragma once
// Drives one running calculator for the main window's tests: starts it with a
// settings file of the test's choosing, finds its parts (entry line, tape
// list, panels), types keys, sends commands, reads the tape through Select
// All and Copy, and closes it again.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/gui/Harness.h"
#include "tests/gui/ProgramProbe.h"

namespace pellix_test {

inline std::string SettingsFile() { return harness::WindowsDirectory() + "\\PELLIX.ini"; }

// Writes a fresh settings file holding exactly `keys` (none: no file at all).
inline void WriteSettings(const std::map<std::string, std::string>& keys) {
    harness::RemoveFile(SettingsFile());
    for (const auto& key : keys)
        WritePrivateProfileStringA("Pellix", key.first.c_str(), key.second.c_str(), SettingsFile().c_str());
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, SettingsFile().c_str());  // flush the cache
}

// A key of the settings file as the program wrote it; "" when absent.
inline std::string StoredSetting(const char* key) {
    char value[64] = "";
    GetPrivateProfileStringA("Pellix", key, "", value, sizeof value, SettingsFile().c_str());
    return value;
}

struct ChildSearch {
    const char* className;
    int controlId;
    std::vector<HWND> found;
};

inline BOOL CALLBACK CollectChild(HWND child, LPARAM data) {
    auto* search = reinterpret_cast<ChildSearch*>(data);
    char name[64] = "";
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, search->className) == 0 &&
        (search->controlId < 0 || GetDlgCtrlID(child) == search->controlId))
        search->found.push_back(child);
    return TRUE;
}

// Direct children of `parent` of a class (and control id, unless negative).
inline std::vector<HWND> Children(HWND parent, const char* className, int controlId = -1) {
    ChildSearch search{className, controlId, {}};
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&search));
    std::vector<HWND> direct;
    for (HWND child : search.found)
        if (GetParent(child) == parent) direct.push_back(child);
    return direct;
}

// A rectangle in the main window's client coordinates.
inline RECT ClientRect(HWND main, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Dialog units of this desktop (the program's are the same).
inline int UnitsX(int units) { return units * LOWORD(GetDialogBaseUnits()) / 4; }
inline int UnitsY(int units) { return units * HIWORD(GetDialogBaseUnits()) / 8; }

// The tape's lines of the calculator `main` as Copy renders them ("12\t +"),
// read through Select All and Copy (leaving no line selected); empty when the
// tape is.
inline std::vector<std::string> CopiedTape(HWND main) {
    harness::SetClipboardText("");
    harness::SendCommand(main, IDM_SELECT_ALL);
    harness::SendCommand(main, IDM_COPY);
    std::vector<std::string> lines;
    if (harness::ClipboardData("Vantor's Pellix Format").empty()) return lines;
    std::string text = harness::ClipboardText();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    harness::SendCommand(main, IDM_DESELECT_ALL);
    return lines;
}

class Pellix {
public:
    // Starts the calculator (the one built beside the driver unless `exePath`
    // names another copy); with `answerTips` the tip of the day that its
    // first showing opens is closed.
    bool Start(const std::string& arguments = "", bool answerTips = false,
               const std::string& exePath = harness::ProgramPath("pellix.exe")) {
        if (!program.Start(exePath, arguments)) return false;
        if (!WaitForMain()) return false;
        if (answerTips) {
            if (HWND tips = harness::WaitForDialog(program.Id())) {
                harness::PressButton(tips, IDOK);
                harness::WaitForNoDialog(program.Id());
            }
        }
        return Attach();
    }
    // Takes the started program's main window once it is shown (a box its
    // start-up showed having been answered) and the probe in it.
    bool Attach() {
        main = WaitForMain();
        if (!main) return false;
        harness::Sync(main);
        probe = std::make_unique<harness::ProgramProbe>(main);
        return probe->Ready();
    }
    // Opens the file `path` through File, Open and its dialog, and waits
    // until the program has read it.
    bool OpenThroughDialog(const std::string& path) const {
        harness::PostCommand(main, IDM_OPEN);
        HWND dialog = harness::WaitForDialog(program.Id());
        if (!dialog) return false;
        SendMessageA(harness::FileNameField(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
        harness::PressButton(dialog, IDOK);
        if (!harness::WaitForNoDialog(program.Id())) return false;
        Settle();
        return true;
    }

    // Closes the window (answering "No" when the tape asks about saving) and
    // waits for the program to end.
    bool Close() {
        probe.reset();
        PostMessageA(main, WM_CLOSE, 0, 0);
        return WaitForEnd();
    }
    // Waits for the program to end, answering "No" when the tape asks about
    // saving.
    bool WaitForEnd() {
        return harness::WaitUntil([this] {
            for (HWND box : harness::WindowsOfProcess(program.Id(), "#32770"))
                if (IsWindowVisible(box)) harness::PressButton(box, IDNO);
            return program.WaitForExit(50);
        });
    }

    void Type(const std::string& keys) const { harness::SendChars(main, keys); }
    LRESULT Command(WPARAM id, LPARAM lParam = 0) const { return harness::SendCommand(main, id, lParam); }
    // A character handled by the message loop, as a key press would be (so
    // that accelerators see it).
    void PostChar(char ch, bool alt = false) const {
        PostMessageA(main, alt ? WM_SYSCHAR : WM_CHAR, static_cast<unsigned char>(ch), alt ? 0x20000001 : 1);
        Settle();
    }
    // A virtual key press without modifiers, handled by the message loop.
    void PostKey(WORD key) const {
        PostMessageA(main, WM_KEYDOWN, key, 1);
        PostMessageA(main, WM_KEYUP, key, 0xC0000001);
        Settle();
    }
    // Presses `key` with the `modifiers` held, as the user does at the
    // keyboard (the window is brought to the front to receive it), and waits
    // until the program has handled it unless `waitUntilHandled` is false
    // (for a key whose handler waits for something the caller then answers).
    void Press(std::initializer_list<WORD> modifiers, WORD key, bool waitUntilHandled = true) const {
        SetForegroundWindow(main);
        harness::Sync(main);
        std::vector<INPUT> inputs;
        auto add = [&inputs](WORD vk, bool up) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = vk;
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(input);
        };
        for (WORD modifier : modifiers) add(modifier, false);
        add(key, false);
        add(key, true);
        for (auto it = modifiers.end(); it != modifiers.begin();) add(*--it, true);
        if (!waitUntilHandled) {
            SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
            return;
        }
        probe->SendInputAndWait(inputs);
        Settle();
    }
    // Waits until the messages posted so far are handled (or a modal loop
    // they opened is waiting).
    void Settle() const {
        if (probe) probe->WaitForPosted();
        harness::Sync(main);
    }
    // Settles, then waits until the windows have painted what they had to
    // and the drawing is on the screen.
    void WaitForPainted() const {
        Settle();
        if (probe) probe->WaitForPainted();
    }

    HWND EntryControl() const {
        const auto edits = Children(main, "Edit");
        return edits.empty() ? nullptr : edits.front();
    }
    std::string Entry() const { return harness::WindowText(EntryControl()); }
    HWND TapeList() const {
        const auto lists = Children(main, "ListBox", IDC_TAPE_LIST);
        return lists.empty() ? nullptr : lists.front();
    }
    // The panel that holds control `id` ("NUMPAD" 55, "MEMBAR" 1000,
    // "FINBAR" 76, "FUNCBAR" 114, "STATBAR" 97, "TRIGBAR" 1004); 0 when hidden.
    HWND Panel(int id) const {
        for (HWND dialog : Children(main, "#32770"))
            if (GetDlgItem(dialog, id)) return dialog;
        return nullptr;
    }

    // How many lines the tape's list shows (-1 while the tape is hidden).
    int LineCount() const {
        HWND list = TapeList();
        return list ? static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)) : -1;
    }

    // The tape's lines as Copy renders them ("12\t +"); see CopiedTape.
    std::vector<std::string> Tape() const { return CopiedTape(main); }

    RECT Frame() const {
        RECT r{};
        GetWindowRect(main, &r);
        return r;
    }
    RECT Client() const {
        RECT r{};
        GetClientRect(main, &r);
        return r;
    }

    harness::Program program;
    HWND main = nullptr;
    std::unique_ptr<harness::ProgramProbe> probe;

private:
    HWND WaitForMain() const {
        HWND shown = nullptr;
        harness::WaitUntil([&] {
            for (HWND window : harness::WindowsOfProcess(program.Id(), "Pellix"))
                if (IsWindowVisible(window)) shown = window;
            return shown != nullptr;
        });
        return shown;
    }
};

// Waits for a dialog of the program and reads it; the caller answers it.
inline harness::BoxInfo WaitForBox(const Pellix& pellix, HWND* box) {
    *box = harness::WaitForDialog(pellix.program.Id());
    if (!*box) return harness::BoxInfo{};
    return harness::ReadBox(*box);
}

// A fixture whose tests each get the calculator started without the tip of
// the day and with "Exit Style" 1 (no question about an unsaved tape); it is
// closed and its settings file removed afterwards.
class StartedPellix : public ::testing::Test {
protected:
    void SetUp() override {
        WriteSettings({{"Tips", "0"}, {"Exit Style", "1"}});
        ASSERT_TRUE(pellix.Start());
    }
    void TearDown() override {
        if (pellix.program.Running()) pellix.Close();
        harness::RemoveFile(SettingsFile());
    }

    Pellix pellix;
};

}  // namespace pellix_test
