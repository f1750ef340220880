/*
 * Runs programs as separate processes, drives their windows with messages and mouse input, and
 * reads back texts, boxes, clipboard, pixels and files. Windows are found by repeated enumeration,
 * filtered by process, with Pause in between to keep this thread's own messages moving.
 * SendAndWait returns on a reply, a new dialog or a timeout, so a program held in a modal box does
 * not hold the test; it shares a table of replies with its callback. Boxes are read control by
 * control, and their icon is recognised from screen pixels.
 */
#include "tests/gui/Harness.h"

#include <dlgs.h>

#include "framework/AppDataRecoveryHost.h"
#include "framework/WideText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace harness {

namespace {

std::string ModuleDirectory() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string text = path;
    return text.substr(0, text.find_last_of('\\') + 1);
}

struct ProcessWindows {
    DWORD processId;
    const char* className;
    std::vector<HWND> found;
};

// Returns TRUE for skipped windows too, since FALSE would end the enumeration. A null className
// accepts windows of any class.
BOOL CALLBACK CollectWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<ProcessWindows*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId) return TRUE;
    if (search->className) {
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if (lstrcmpiA(name, search->className) != 0) return TRUE;
    }
    search->found.push_back(window);
    return TRUE;
}

// How many of the icon's opaque pixels differ from the captured ones when
// the icon is drawn at the same size, or -1 when it cannot be drawn.
int IconMismatch(HICON icon, const std::vector<DWORD>& shown, int width, int height) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // The negative height makes the rows run from the top down, the order ScreenPixels uses, so
    // one index names the same pixel in both.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    int mismatch = -1;
    // Drawn once on black and once on white: pixels that differ between the
    // two are transparent and say nothing about which icon is shown.
    std::vector<DWORD> drawn[2];
    for (int pass = 0; pass < 2; ++pass) {
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        RECT all{0, 0, width, height};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(pass ? WHITE_BRUSH : BLACK_BRUSH)));
        if (DrawIconEx(memory, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL)) {
            // GDI may still hold the drawing back; it must be carried out before the bits are read
            // directly from memory.
            GdiFlush();
            const auto* p = static_cast<const DWORD*>(bits);
            drawn[pass].assign(p, p + static_cast<size_t>(width) * height);
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    if (!drawn[0].empty() && !drawn[1].empty()) {
        mismatch = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            // A fully transparent pixel comes out 0x000000 on black and 0xFFFFFF on white, so a
            // and b differ and it is skipped. The top byte holds no colour and is masked off.
            const DWORD a = drawn[0][i] & 0xFFFFFF, b = drawn[1][i] & 0xFFFFFF;
            if (a == b && a != (shown[i] & 0xFFFFFF)) ++mismatch;
        }
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return mismatch;
}

// Icon handles are not shared between processes under Wine, so the icon a
// box shows is recognised by its pixels against the system icons drawn here.
std::string IconName(HWND iconControl) {
    RECT area{};
    GetWindowRect(iconControl, &area);
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return "";
    const std::vector<DWORD> shown = ScreenPixels(area);
    struct Known { LPCSTR id; const char* name; };
    const Known known[] = {{IDI_EXCLAMATION, "warning"},
                           {IDI_ASTERISK, "information"},
                           {IDI_QUESTION, "question"},
                           {IDI_HAND, "stop"}};
    std::string best = "other";
    // About a twentieth of the pixels may differ: at 32 by 32, 1024 / 20 + 1 is 52, so 51
    // mismatches still pass and 52 do not. The + 1 lets a perfect match count on tiny icons as
    // well.
    int fewest = width * height / 20 + 1;
    for (const Known& k : known) {
        const int mismatch = IconMismatch(LoadIconA(nullptr, k.id), shown, width, height);
        if (mismatch >= 0 && mismatch < fewest) {
            fewest = mismatch;
            best = k.name;
        }
    }
    return best;
}

// A box just shown may not be painted yet, or briefly lie under another
// window: the icon is read again until it is recognised.
std::string SettledIconName(HWND iconControl) {
    std::string name;
    WaitUntil([&] {
        name = IconName(iconControl);
        if (name != "other") return true;
        SetForegroundWindow(GetParent(iconControl));
        return false;
    });
    return name;
}

BOOL CALLBACK ReadBoxChild(HWND child, LPARAM data) {
    auto* info = reinterpret_cast<BoxInfo*>(data);
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    LONG style = GetWindowLongA(child, GWL_STYLE);
    if (lstrcmpiA(name, "Button") == 0) {
        info->buttons.push_back(WindowText(child));
    } else if (lstrcmpiA(name, "Static") == 0) {
        // SS_ICON is one value of the type bits, not a flag of its own, so the other style bits
        // are masked off before comparing.
        if ((style & SS_TYPEMASK) == SS_ICON) {
            // A box without an icon may keep an empty icon control.
            DWORD_PTR icon = 0;
            SendMessageTimeoutA(child, STM_GETICON, 0, 0, SMTO_NORMAL, Patience, &icon);
            if (IsWindowVisible(child) && icon) info->icon = SettledIconName(child);
        } else {
            std::string text = WindowText(child);
            // Later texts replace earlier ones; empty controls are passed over so that they cannot
            // wipe the message.
            if (!text.empty()) info->text = text;
        }
    }
    return TRUE;
}

std::string ScreenshotFolder() {
    const char* folder = std::getenv("PELLIX_SCREENSHOTS");
    if (folder && *folder) {
        std::string text = folder;
        if (text.back() != '\\' && text.back() != '/') text += '\\';
        return text;
    }
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

bool WriteBitmap(const std::string& path, HBITMAP bitmap, HDC dc, int width, int height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // Rows of a bitmap file are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes, and
    // (15 + 3) / 4 * 4 makes that 16.
    const DWORD rowBytes = ((width * 3 + 3) / 4) * 4;
    header.biSizeImage = rowBytes * height;
    std::vector<unsigned char> pixels(header.biSizeImage);
    if (!GetDIBits(dc, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&header),
                   DIB_RGB_COLORS))
        return false;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + header.biSizeImage;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(pixels.data()), pixels.size());
    return bool(out);
}

BOOL CALLBACK CollectShown(HWND window, LPARAM data) {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
}

// Replies to SendAndWait's messages by send number. A reply reaches this
// thread's callback while it looks at its queue; one that comes after the
// wait has given up finds no entry and is dropped.
struct Reply {
    bool done = false;
    LRESULT result = 0;
};
std::map<ULONG_PTR, Reply> replies;

void CALLBACK ReplyArrived(HWND, UINT, ULONG_PTR send, LRESULT result) {
    // find, unlike operator[], does not bring back an entry that SendAndWait has already erased.
    const auto it = replies.find(send);
    if (it != replies.end()) it->second = {true, result};
}

}  // namespace

// Returns the pixels row by row from the top, each as 0x00RRGGBB, or nothing for an empty area.
// The copy shows what is on the screen there, including other windows lying over the one meant.
std::vector<DWORD> ScreenPixels(const RECT& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return {};
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    // The fourth byte of each pixel is left undefined by the copy.
    const auto* copied = static_cast<const DWORD*>(bits);
    for (DWORD& pixel : pixels) pixel = *copied++ & 0x00FFFFFF;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::vector<DWORD> WindowPixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return ScreenPixels(client);
}

std::string ProgramPath(const std::string& exeName) {
    return ModuleDirectory() + "..\\..\\" + exeName;
}

std::string WindowsDirectory() {
    char path[MAX_PATH] = {};
    GetWindowsDirectoryA(path, MAX_PATH);
    return path;
}

Program::~Program() {
    // Kill needs the process handle, so it comes before the handles are closed. A program that has
    // already ended is not killed, and its recovery files stay.
    if (Running()) Kill();
    if (info_.hProcess) CloseHandle(info_.hProcess);
    if (info_.hThread) CloseHandle(info_.hThread);
}

// The path is quoted, so spaces do not split it; arguments are appended as they are and must bring
// their own quotes. A negative showCommand leaves the window state unspecified.
bool Program::Start(const std::string& exePath, const std::string& arguments, int showCommand) {
    std::string commandLine = "\"" + exePath + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    // The names reach the program as UTF-16, as the shell passes them.
    std::wstring buffer;
    if (!ToWide(commandLine.c_str(), buffer)) return false;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (showCommand >= 0) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(showCommand);
    }
    if (!CreateProcessW(nullptr, &buffer[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info_))
        return false;
    // Gives the program time to set up its windows and wait for input. Start reports success even
    // when this wait times out.
    WaitForInputIdle(info_.hProcess, Patience);
    return true;
}

bool Program::Running() const {
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool Program::WaitForExit(DWORD timeoutMs) {
    return info_.hProcess && WaitForSingleObject(info_.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

DWORD Program::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (info_.hProcess) GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

void Program::Kill() {
    if (!info_.hProcess) return;
    // The process must have ended first, or it could write new files after the folder was emptied.
    Crash();
    RemoveRecoveryFiles();
}

// Ends the program without a chance to clean up and, unlike Kill, leaves its recovery files.
// TerminateProcess only starts the end, so a wait follows; ExitCode then gives 99.
void Program::Crash() {
    if (!info_.hProcess) return;
    TerminateProcess(info_.hProcess, 99);
    WaitForSingleObject(info_.hProcess, Patience);
}

// Waits while this thread's messages go on being handled. The time passed is an unsigned
// difference, which stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
void Pause(DWORD ms) {
    const DWORD start = GetTickCount();
    for (DWORD passed = 0; passed < ms; passed = GetTickCount() - start) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - passed, QS_ALLINPUT);
        MSG message{};
        // Empties the queue, because MsgWaitForMultipleObjects wakes only for input that has
        // arrived since the queue was last looked at.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

bool MoveMouse(POINT screen) {
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // Rounded up, so that the system's mapping back lands on the pixel.
    const LONG width = GetSystemMetrics(SM_CXSCREEN);
    const LONG height = GetSystemMetrics(SM_CYSCREEN);
    // At a width of 1920, x = 100 gives 3414, which maps back to 3414 * 1920 / 65536 = 100.02,
    // pixel 100. Rounded down it would be 3413 and map to 99.99, pixel 99.
    move.mi.dx = (screen.x * 65536 + width - 1) / width;
    move.mi.dy = (screen.y * 65536 + height - 1) / height;
    return WaitUntil([&] {
        SendInput(1, &move, sizeof(INPUT));
        Pause(30);
        POINT now{};
        GetCursorPos(&now);
        return now.x == screen.x && now.y == screen.y;
    });
}

HWND WaitForWindow(const char* className, const char* title, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        if (HWND window = FindWindowA(className, title)) return window;
        Pause(50);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

std::vector<HWND> WindowsOfProcess(DWORD processId, const char* className) {
    ProcessWindows search{processId, className, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int OpenMenus(DWORD processId) {
    int open = 0;
    for (HWND menu : WindowsOfProcess(processId, "#32768"))
        if (IsWindowVisible(menu)) ++open;
    return open;
}

HWND WaitForDialog(DWORD processId, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        // "#32770" is the window class of dialogs and message boxes, so either ends the wait. If
        // several are visible, the first one enumerated is returned.
        for (HWND window : WindowsOfProcess(processId, "#32770"))
            if (IsWindowVisible(window)) return window;
        Pause(50);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

bool WaitForNoDialog(DWORD processId, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        bool any = false;
        for (HWND window : WindowsOfProcess(processId, "#32770"))
            any = any || IsWindowVisible(window);
        // One look without a visible dialog is enough, so a dialog that has yet to open is not
        // waited for.
        if (!any) return true;
        Pause(50);
    } while (GetTickCount() - start < timeoutMs);
    return false;
}

BoxInfo ReadBox(HWND box) {
    BoxInfo info;
    info.caption = WindowText(box);
    info.owner = GetWindow(box, GW_OWNER);
    // The icon is read off the screen, so the box must be on top and painted.
    SetForegroundWindow(box);
    Sync(box);
    EnumChildWindows(box, ReadBoxChild, reinterpret_cast<LPARAM>(&info));
    return info;
}

void PressButton(HWND dialog, int controlId) {
    HWND button = GetDlgItem(dialog, controlId);
    // Posted, not sent: the call returns before the dialog reacts, so callers have to wait for the
    // effect. If the control does not exist, the command still goes out with a null handle.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

// A modal loop handles sent messages too, so this returns also while the
// window's program waits in a message box.
void Sync(HWND window) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, Patience, &result);
}

// Returns the message's result, but gives up with 0 when a new dialog of the program appears or
// the time runs out. The program may still be working on the message then.
LRESULT SendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // Taken before the send, so that dialogs already open do not end the wait at once; only a
    // handle missing from this list counts as new.
    std::vector<HWND> shownBefore;
    for (HWND dialog : WindowsOfProcess(processId, "#32770"))
        if (IsWindowVisible(dialog)) shownBefore.push_back(dialog);
    auto newDialogShown = [&] {
        for (HWND dialog : WindowsOfProcess(processId, "#32770"))
            if (IsWindowVisible(dialog) &&
                std::find(shownBefore.begin(), shownBefore.end(), dialog) == shownBefore.end())
                return true;
        return false;
    };

    static ULONG_PTR lastSend = 0;
    // A separate number for each send keeps a late reply from being taken for the answer to a
    // newer one.
    const ULONG_PTR send = ++lastSend;
    // Creates the entry before the send, because for a window of this thread the callback runs
    // within SendMessageCallbackA itself.
    replies[send];
    if (!SendMessageCallbackA(window, message, wParam, lParam, ReplyArrived, send)) {
        replies.erase(send);
        return 0;
    }
    // Looking at the queue delivers the reply; the program's dialogs are
    // looked at less often, as that asks the server about every window.
    MSG pending{};
    const DWORD start = GetTickCount();
    DWORD lookedAtDialogs = start;
    for (;;) {
        // PM_NOREMOVE leaves posted messages in the queue, while callbacks such as ReplyArrived
        // are still run.
        PeekMessageA(&pending, nullptr, 0, 0, PM_NOREMOVE);
        const DWORD now = GetTickCount();
        if (replies[send].done || now - start >= timeoutMs) break;
        if (now - lookedAtDialogs >= 20) {
            if (newDialogShown()) break;
            lookedAtDialogs = now;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    const LRESULT result = replies[send].result;
    replies.erase(send);
    return result;
}

void SendChars(HWND window, const std::string& text) {
    // unsigned char keeps bytes above 127 positive: 0xE4 is sent as 228, not sign-extended to a
    // huge WPARAM. Each character is answered or given up before the next is sent.
    for (unsigned char ch : text) SendAndWait(window, WM_CHAR, ch, 1);
}

LRESULT SendCommand(HWND window, WPARAM id, LPARAM lParam, DWORD timeoutMs) {
    return SendAndWait(window, WM_COMMAND, id, lParam, timeoutMs);
}

void PostCommand(HWND window, WPARAM id, LPARAM lParam) {
    PostMessageA(window, WM_COMMAND, id, lParam);
}

HWND FileNameField(HWND dialog) {
    // The name field may be an edit control or a combo box with an edit inside. The combo itself
    // is the last resort, and null means the dialog has neither.
    if (HWND edit = GetDlgItem(dialog, edt1)) return edit;
    HWND combo = GetDlgItem(dialog, cmb13);
    HWND edit = combo ? FindWindowExA(combo, nullptr, "Edit", nullptr) : nullptr;
    return edit ? edit : combo;
}

std::string WindowText(HWND window) {
    // Starts as all zeros, so a window that does not answer in time gives an empty string. Text
    // beyond 1023 characters is cut, as the terminator takes one place.
    wchar_t text[1024] = {};
    DWORD_PTR length = 0;
    // WM_GETTEXT reaches other processes' controls too, unlike GetWindowText.
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text),
                        SMTO_NORMAL, Patience, &length);
    return FromWide(text);
}

std::string ControlText(HWND dialog, int controlId) {
    HWND control = GetDlgItem(dialog, controlId);
    return control ? WindowText(control) : std::string();
}

std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(data))) {
            text = p;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::vector<unsigned char> ClipboardData(const char* formatName) {
    std::vector<unsigned char> bytes;
    const UINT format = RegisterClipboardFormatA(formatName);
    if (!format || !OpenClipboard(nullptr)) return bytes;
    if (HANDLE data = GetClipboardData(format)) {
        if (const auto* p = static_cast<const unsigned char*>(GlobalLock(data))) {
            // GlobalSize reports the allocated size, which can exceed what was asked for, so extra
            // bytes may follow the data.
            bytes.assign(p, p + GlobalSize(data));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return bytes;
}

bool SetClipboardText(const std::string& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    bool placed = false;
    if (block) {
        char* p = static_cast<char*>(GlobalLock(block));
        lstrcpyA(p, text.c_str());
        GlobalUnlock(block);
        placed = SetClipboardData(CF_TEXT, block) != nullptr;
        // Once SetClipboardData succeeds the system owns the block; freeing it is this code's job
        // only after a failure.
        if (!placed) GlobalFree(block);
    }
    CloseClipboard();
    return placed;
}

std::string Screenshot(const std::string& name) {
    // What the shown windows still have to paint is painted first, and each
    // window's thread is back at its queue, where its drawing reaches the
    // screen.
    std::vector<HWND> shown;
    EnumWindows(CollectShown, reinterpret_cast<LPARAM>(&shown));
    for (HWND window : shown) {
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sync(window);
    }
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // GetDIBits, called in WriteBitmap, requires a bitmap that is not selected into a device
    // context.
    SelectObject(memory, old);
    const std::string path = ScreenshotFolder() + name + ".bmp";
    const bool written = WriteBitmap(path, bitmap, memory, width, height);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return written ? path : std::string();
}

void RemoveFile(const std::string& path) {
    std::wstring wide;
    if (ToWide(path.c_str(), wide)) DeleteFileW(wide.c_str());
}

std::string RecoveryFolder() { return AppDataRecoveryHost("Pellix").Folder(); }

void RemoveRecoveryFiles() {
    const std::string folder = RecoveryFolder();
    // With an empty folder the pattern below would be just "*", and the files of the current
    // directory would be deleted.
    if (folder.empty()) return;
    std::wstring wideFolder;
    if (!ToWide(folder.c_str(), wideFolder)) return;
    WIN32_FIND_DATAW found{};
    // The folder must end in a separator, since the pattern and the file names are appended to it
    // as they are.
    HANDLE search = FindFirstFileW((wideFolder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((wideFolder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

std::string ReadFile(const std::string& path) {
    // Opened as binary, so line ends arrive as stored. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace harness
