// The calculator's entry point: the application context, the shell's answers
// to the core's interfaces, the main window, the file named on the command
// line, and the message loop with the accelerators.
#include <string>

#include "app/CaptureWaitCursor.h"
#include "app/ChildWindows.h"
#include "app/CrashRecovery.h"
#include "app/MainWindow.h"
#include "app/ProfileSettings.h"
#include "app/StringTable.h"
#include "framework/AppContext.h"
#include "framework/AppDataRecoveryHost.h"
#include "framework/InitApplication.h"

namespace {
// The command line names one file; a name with spaces comes in quotes.
std::string FileName(const char* commandLine) {
    std::string name = commandLine ? commandLine : "";
    const std::size_t first = name.find_first_not_of(' ');
    const std::size_t last = name.find_last_not_of(' ');
    if (first == std::string::npos) return std::string();
    name = name.substr(first, last - first + 1);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    return name;
}

// The accelerators are the main window's keys: a help window, which runs in
// this thread, keeps its own (Del, Ctrl+C and F1 there are the viewer's).
// Messages are taken in UTF-16, so that a character typed into a note's
// Unicode editor reaches it whole; the system turns them into the ANSI
// characters of every other window when it dispatches them.
bool ForMainWindow(HWND mainWindow, HWND target) { return target == mainWindow || IsChild(mainWindow, target); }

int MessageLoop(HWND mainWindow) {
    HACCEL accelerators = LoadAcceleratorsA(AppContext::instance, "PX_MENU");
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (ForMainWindow(mainWindow, message.hwnd) && TranslateAcceleratorW(mainWindow, accelerators, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand) {
    InitApplication(instance, previousInstance);
    ProfileSettings settings;
    ChildWindows childWindows;
    StringTable strings;
    CaptureWaitCursor waitCursor;
    SetCurrentSettings(&settings);
    SetCurrentComponentWindows(&childWindows);
    SetCurrentResourceStrings(&strings);
    SetCurrentWaitCursor(&waitCursor);

    int result = 1;
    AppDataRecoveryHost recoveryHost(AppContext::AppName.CStr());
    CrashRecovery recovery(recoveryHost);
    {
        MainWindow mainWindow;
        // Without its window the program has nothing to do; the framework has
        // said why.
        if (mainWindow.Create()) {
            mainWindow.StartRecovery(recovery);
            const std::string file = FileName(commandLine);
            if (!file.empty()) mainWindow.OpenFile(file.c_str());
            mainWindow.Layout(showCommand, 0);
            result = MessageLoop(mainWindow.handle);
            // The loop ends only after the window closed: a normal end,
            // whatever became of the tape.
            recovery.End();
        }
    }
    SetCurrentWaitCursor(nullptr);
    SetCurrentResourceStrings(nullptr);
    SetCurrentComponentWindows(nullptr);
    SetCurrentSettings(nullptr);
    return result;
}
