// More of PellixInstaller (installer/PellixInstaller.h), kept apart from PellixInstaller.cpp for its length.
// The Demo button: the calculator started with the demonstration's settings,
// the demonstration dialog beside it, and the user's settings put back.
#include <string>

#include "framework/AppContext.h"
#include "framework/Notice.h"
#include "framework/ScaleDialogUnits.h"
#include "framework/ScreenDpi.h"
#include "framework/UnicodeProfile.h"
#include "framework/WideText.h"
#include "framework/WorkingFile.h"
#include "installer/DemoDialog.h"
#include "installer/DemoRecovery.h"
#include "installer/DemoSettings.h"
#include "installer/PellixInstaller.h"
#include "resources/ids.h"

namespace {
// The program starts before it has made its window has made its window; it is looked
// for until it is shown (its tape exists from then on), for about 10 s.
HWND WaitForCalculator(const char* className, const char* title) {
    const DWORD start = GetTickCount();
    do {
        HWND window = FindWindowA(className, title);
        if (window && IsWindowVisible(window)) return window;
        Sleep(50);
    } while (GetTickCount() - start < 10000);
    return nullptr;
}

// The installation directory recorded in win.ini, or, for a program that was
// not installed, the installer's own directory.
std::string ProgramDirectory(const char* programName) {
    const std::string directory = UnicodeProfile::Read(programName, "Path", "", "win.ini", 261);
    return !directory.empty() ? directory : AppContext::ModuleDirectory.CStr();
}

// WinExec, with the command line in UTF-16 so that a folder outside the code
// page starts the program in it; true when it started.
bool Start(const std::string& commandLine) {
    std::wstring wide;
    if (!ToWide(commandLine.c_str(), wide)) return false;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, &wide[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

// Closes the calculator and waits (about 10 s at most) until its process has
// ended, by when it has removed its own recovery file.
void CloseCalculator(HWND calculator) {
    DWORD processId = 0;
    GetWindowThreadProcessId(calculator, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    SendMessageA(calculator, WM_CLOSE, 0, 0);
    if (!process) return;
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
}

// The settings put the calculator at the top-left corner; the main dialog
// goes just right of it: the calculator's client width plus its frame.
void PlaceBesideCalculator(HWND mainDialog) {
    RECT frame{0, 0, 0, 0};
    ScreenDpi::AdjustFrame(frame, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX, true);
    const int x = ScaleDialogUnits(116, 4) + (frame.right - frame.left);
    SetWindowPos(mainDialog, nullptr, x, 0, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}
}  // namespace

void PellixInstaller::RunDemo() {
    const WindowRef owner = reinterpret_cast<WindowRef>(handle);
    if (FindWindowA(programName.CStr(), programTitle.CStr())) {
        CurrentNotice().Show(owner, "You must first close any Vantor's Pellixs you have running!",
                             AppContext::AppTitle.CStr(), NoticeStyle::IconWarning);
        return;
    }
    DemoSettings settings(programName.CStr(), programFile.CStr());
    if (!settings.Prepare()) {
        CurrentNotice().Show(owner, "Could not keep your settings file aside for the demonstration.",
                             AppContext::AppTitle.CStr(), NoticeStyle::IconWarning);
        return;
    }

    DemoRecovery recovery(programName.CStr());
    recovery.Prepare();

    FileSpec program;
    program.SetDirAndName(ProgramDirectory(programName.CStr()).c_str(),
                          (std::string(programFile.CStr()) + ".exe").c_str());
    // Quoted, so that an installation directory with a blank starts too.
    const std::string commandLine = std::string("\"") + program.path.CStr() + "\"";
    HWND calculator = nullptr;
    if (Start(commandLine))
        calculator = WaitForCalculator(programName.CStr(), programTitle.CStr());
    if (!calculator) {
        CurrentNotice().Show(owner, "Could not start Vantor's Pellix", program.path.CStr(), NoticeStyle::IconWarning);
        return;
    }
    SendMessageA(calculator, WM_COMMAND, IDM_DEMO_LOCK, 1);
    PlaceBesideCalculator(handle);

    DemoDialog demo(calculator);
    demo.Run("DEMO_DLG", handle);
    // A menu that a timed step left open is closed by the calculator itself
    // before its window.
    CloseCalculator(calculator);
}
