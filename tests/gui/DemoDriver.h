#pragma once
// The installer's guided demonstration as its tests drive it: the installer
// started with its main dialog, whose Demo button starts the calculator beside
// the demonstration dialog, and the files and processes the tests look at.
#include "resources/install_ids.h"
#include "tests/gui/PellixDriver.h"

namespace demo_test {

using namespace harness;
using namespace pellix_test;

constexpr const char* DemoCaption = "Vantor's Pellix Demonstration";

inline std::string BackupFile() { return WindowsDirectory() + "\\pxuser.ini"; }

inline bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Where the installation is recorded; "" removes the record, so that the
// demonstration starts the calculator beside the installer.
inline void RecordInstallation(const std::string& directory) {
    WriteProfileStringA("Pellix", "Path", directory.empty() ? nullptr : directory.c_str());
}

inline DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

// Waits for a process the installer started (which the test has no handle
// of) to end, and ends it when it does not.
inline bool WaitForProcessEnd(DWORD process) {
    HANDLE handle = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, process);
    if (!handle) return true;
    const bool ended = WaitForSingleObject(handle, Patience) == WAIT_OBJECT_0;
    if (!ended) {
        TerminateProcess(handle, 99);
        WaitForSingleObject(handle, Patience);
        RemoveRecoveryFiles();
    }
    CloseHandle(handle);
    return ended;
}

// The installer with its main dialog, whose Demo button the tests press.
class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        RemoveFile(SettingsFile());
        RemoveFile(BackupFile());
        RecordInstallation("");
    }
    void TearDown() override {
        if (HWND demo = FindWindowA("#32770", DemoCaption)) PressButton(demo, IDCANCEL);
        if (calculator) WaitForProcessEnd(ProcessOf(calculator));
        if (mainDialog) {
            PressButton(mainDialog, IDCANCEL);
            installer.WaitForExit();
        }
        RemoveFile(SettingsFile());
        RemoveFile(BackupFile());
        RecordInstallation("");
    }

    bool StartInstaller() {
        if (!installer.Start(ProgramPath("install.exe"))) return false;
        mainDialog = WaitForWindow("#32770", "Vantor's Pellix Installation");
        return mainDialog != nullptr;
    }
    // Presses Demo and waits for the calculator and the demonstration dialog
    // with its texts (the dialog can be found before its controls are made).
    bool StartDemo() {
        PostCommand(mainDialog, IDC_MAIN_DEMO);
        calculator = WaitForWindow("Pellix", "Vantor's Pellix", Patience);
        demo = WaitForWindow("#32770", DemoCaption, Patience);
        return calculator && demo && WaitUntil([this] { return !Instruction().empty(); });
    }
    // Presses Next and waits until the step it runs is done.
    void Next() const {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(demo, WM_COMMAND, MAKEWPARAM(IDC_DEMO_NEXT, BN_CLICKED),
                            reinterpret_cast<LPARAM>(GetDlgItem(demo, IDC_DEMO_NEXT)), SMTO_NORMAL, Patience, &result);
    }
    std::string Instruction() const { return ControlText(demo, IDC_DEMO_INSTRUCTION); }
    std::string Explanation() const { return ControlText(demo, IDC_DEMO_EXPLANATION); }
    // The tape as the calculator holds it; the demonstration's lock is
    // lifted around the copy.
    std::vector<std::string> Tape() const {
        SendCommand(calculator, IDM_DEMO_LOCK, 0);
        std::vector<std::string> lines = CopiedTape(calculator);
        SendCommand(calculator, IDM_DEMO_LOCK, 1);
        return lines;
    }
    // A message box of the installer: a dialog besides its main dialog.
    HWND WaitForBox() const {
        HWND box = nullptr;
        WaitUntil([&] {
            for (HWND window : WindowsOfProcess(installer.Id(), "#32770"))
                if (window != mainDialog && IsWindowVisible(window)) box = window;
            return box != nullptr;
        });
        return box;
    }
    // Waits until the Demo button's handler has returned: the installer's
    // message loop takes what is posted to it only then.
    bool WaitForDemoEnd() {
        if (!WaitUntil([this] { return !IsWindow(demo); })) return false;
        ProgramProbe probe(mainDialog);
        return probe.Ready() && probe.WaitForPosted(Patience);
    }

    Program installer;
    HWND mainDialog = nullptr;
    HWND calculator = nullptr;
    HWND demo = nullptr;
};

}  // namespace demo_test
