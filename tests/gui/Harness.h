#pragma once
// Drives the real programs from another process the way a user or the
// guided demonstration does: starts them, finds their windows and message
// boxes, sends characters, commands and menu keys, reads the clipboard and
// takes screenshots.
#include "framework/Win32.h"

#include <string>
#include <vector>

namespace harness {

// How long a wait for something that is expected to happen lasts at most: a
// condition is waited for, never a fixed time, and a slow machine only makes
// it take longer.
constexpr DWORD Patience = 60000;

// Waits `ms` milliseconds while handling what is sent or posted to the
// driver's own windows: a program that broadcasts a message (a DDE
// initiate reaches every top-level window) is not kept waiting by the driver.
// The waits below pause this way between their polls.
void Pause(DWORD ms);

// Polls `condition` until it holds; false when it still does not after
// `timeoutMs`.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs = Patience) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start >= timeoutMs) return false;
        Pause(20);
    }
    return true;
}

// Full Windows path of a program built beside the driver ("pellix.exe",
// "install.exe"); the driver lives two folders below them.
std::string ProgramPath(const std::string& exeName);

// The Windows directory, where the programs keep their settings files.
std::string WindowsDirectory();

// A program started as a separate process. The destructor ends it if a test
// left it running, so one failing test cannot break the next.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Starts `exeName` with `arguments` (UTF-8, passed on as UTF-16) and
    // waits until it is idle. A
    // `showCommand` (SW_SHOWMAXIMIZED ...) is handed to the program as a
    // shortcut's "Run" setting would; -1 leaves it the default.
    bool Start(const std::string& exePath, const std::string& arguments = "", int showCommand = -1);
    DWORD Id() const { return info_.dwProcessId; }
    bool Running() const;
    // Waits for the process to end; returns false on timeout.
    bool WaitForExit(DWORD timeoutMs = Patience);
    DWORD ExitCode() const;
    // Ends the program at once and removes the calculator's recovery files,
    // which would make its next start ask about the killed run's tape.
    void Kill();
    // Ends the program at once as a crash does, leaving every file it wrote.
    void Crash();

private:
    PROCESS_INFORMATION info_{};
};

// Polls FindWindowA until the window exists; 0 on timeout.
HWND WaitForWindow(const char* className, const char* title, DWORD timeoutMs = Patience);

// Top-level windows of a process, optionally only of one class.
std::vector<HWND> WindowsOfProcess(DWORD processId, const char* className = nullptr);

// The menus a process shows open: its visible popup menu windows.
int OpenMenus(DWORD processId);

// A dialog (class "#32770") of the process that is visible; 0 on timeout.
HWND WaitForDialog(DWORD processId, DWORD timeoutMs = Patience);
// Waits until the process shows no dialog any more.
bool WaitForNoDialog(DWORD processId, DWORD timeoutMs = Patience);

// What a message box shows.
struct BoxInfo {
    std::string caption;
    std::string text;
    std::string icon;  // "warning", "information", "question", "stop" or "" (none)
    std::vector<std::string> buttons;  // button texts, in window order
    HWND owner = nullptr;
};
BoxInfo ReadBox(HWND box);

// Clicks the button with the control id (IDOK, IDYES ...) of a dialog.
void PressButton(HWND dialog, int controlId);

// Waits until the window's thread has handled everything sent so far.
void Sync(HWND window);

// Sends a message and waits until the window has handled it, or until a
// dialog of its program that was not shown before is shown (the message
// opened a modal box that now waits for an answer), at most `timeoutMs`.
// Returns the handler's result, or 0 when it has not returned.
LRESULT SendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs = Patience);
// Sends each character as WM_CHAR and waits as SendAndWait does.
void SendChars(HWND window, const std::string& text);
// WM_COMMAND with wParam `id` and lParam `lParam`, waited for as SendAndWait
// does (so a command that opens a modal box returns to the test).
LRESULT SendCommand(HWND window, WPARAM id, LPARAM lParam = 0, DWORD timeoutMs = Patience);
// Posts WM_COMMAND for commands whose handlers run modal loops.
void PostCommand(HWND window, WPARAM id, LPARAM lParam = 0);

// The file name field of a common open or save dialog (an edit, or the edit
// of a combo box), in whichever process the dialog runs.
HWND FileNameField(HWND dialog);

// Moves the mouse pointer to `screen` with real input, as a user does, and
// waits until it is there; false when it never got there.
bool MoveMouse(POINT screen);

// Text of a window or control, in UTF-8.
std::string WindowText(HWND window);
std::string ControlText(HWND dialog, int controlId);

// The clipboard's text (CF_TEXT), and the bytes of any format by name.
std::string ClipboardText();
std::vector<unsigned char> ClipboardData(const char* formatName);
bool SetClipboardText(const std::string& text);

// The screen's pixels inside `area` (screen coordinates), row by row from the
// top, each 0x00RRGGBB; none for an empty area.
std::vector<DWORD> ScreenPixels(const RECT& area);
// The screen's pixels inside `window`'s client area, as ScreenPixels gives
// them: what the window's drawing shows once it has reached the screen.
std::vector<DWORD> WindowPixels(HWND window);

// Writes the screen to a PNG-convertible BMP under the screenshot folder
// (environment PELLIX_SCREENSHOTS, else the temporary folder); returns its path.
std::string Screenshot(const std::string& name);

// Deletes a file when present.
void RemoveFile(const std::string& path);
// The folder, ending in a backslash, where the calculator keeps its tape for
// the next start when a run does not close normally.
std::string RecoveryFolder();
// Deletes every file in it: what a calculator the test ended by force left.
void RemoveRecoveryFiles();
std::string ReadFile(const std::string& path);

}  // namespace harness
