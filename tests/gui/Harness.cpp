#include "tests/gui/Harness.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

std::string IconName(HICON icon) {
    if (!icon) return "";
    struct Known { LPCSTR id; const char* name; };
    const Known known[] = {{IDI_EXCLAMATION, "warning"},
                           {IDI_ASTERISK, "information"},
                           {IDI_QUESTION, "question"},
                           {IDI_HAND, "stop"}};
    for (const Known& k : known)
        if (LoadIconA(nullptr, k.id) == icon) return k.name;
    return "other";
}

BOOL CALLBACK ReadBoxChild(HWND child, LPARAM data) {
    auto* info = reinterpret_cast<BoxInfo*>(data);
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    LONG style = GetWindowLongA(child, GWL_STYLE);
    if (lstrcmpiA(name, "Button") == 0) {
        info->buttons.push_back(WindowText(child));
    } else if (lstrcmpiA(name, "Static") == 0) {
        if ((style & SS_TYPEMASK) == SS_ICON) {
            auto icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
            info->icon = IconName(icon);
        } else {
            std::string text = WindowText(child);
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

}  // namespace

std::string ProgramPath(const std::string& exeName) {
    return ModuleDirectory() + "..\\..\\" + exeName;
}

std::string WindowsDirectory() {
    char path[MAX_PATH] = {};
    GetWindowsDirectoryA(path, MAX_PATH);
    return path;
}

Program::~Program() {
    if (Running()) Kill();
    if (info_.hProcess) CloseHandle(info_.hProcess);
    if (info_.hThread) CloseHandle(info_.hThread);
}

bool Program::Start(const std::string& exePath, const std::string& arguments) {
    std::string commandLine = "\"" + exePath + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info_))
        return false;
    WaitForInputIdle(info_.hProcess, 10000);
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
    TerminateProcess(info_.hProcess, 99);
    WaitForSingleObject(info_.hProcess, 5000);
}

HWND WaitForWindow(const char* className, const char* title, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        if (HWND window = FindWindowA(className, title)) return window;
        Sleep(50);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

std::vector<HWND> WindowsOfProcess(DWORD processId, const char* className) {
    ProcessWindows search{processId, className, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForDialog(DWORD processId, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        for (HWND window : WindowsOfProcess(processId, "#32770"))
            if (IsWindowVisible(window)) return window;
        Sleep(50);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

bool WaitForNoDialog(DWORD processId, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        bool any = false;
        for (HWND window : WindowsOfProcess(processId, "#32770"))
            any = any || IsWindowVisible(window);
        if (!any) return true;
        Sleep(50);
    } while (GetTickCount() - start < timeoutMs);
    return false;
}

BoxInfo ReadBox(HWND box) {
    BoxInfo info;
    info.caption = WindowText(box);
    info.owner = GetWindow(box, GW_OWNER);
    EnumChildWindows(box, ReadBoxChild, reinterpret_cast<LPARAM>(&info));
    return info;
}

void PressButton(HWND dialog, int controlId) {
    HWND button = GetDlgItem(dialog, controlId);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

void Sync(HWND window) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
}

void SendChars(HWND window, const std::string& text) {
    for (unsigned char ch : text) {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(window, WM_CHAR, ch, 1, SMTO_NORMAL, 2000, &result);
    }
}

LRESULT SendCommand(HWND window, WPARAM id, LPARAM lParam, DWORD timeoutMs) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, WM_COMMAND, id, lParam, SMTO_NORMAL, timeoutMs, &result);
    return static_cast<LRESULT>(result);
}

void PostCommand(HWND window, WPARAM id, LPARAM lParam) {
    PostMessageA(window, WM_COMMAND, id, lParam);
}

std::string WindowText(HWND window) {
    char text[1024] = {};
    DWORD_PTR length = 0;
    // WM_GETTEXT reaches other processes' controls too, unlike GetWindowText.
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_NORMAL, 2000, &length);
    return text;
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
        if (!placed) GlobalFree(block);
    }
    CloseClipboard();
    return placed;
}

std::string Screenshot(const std::string& name) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    const std::string path = ScreenshotFolder() + name + ".bmp";
    const bool written = WriteBitmap(path, bitmap, memory, width, height);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return written ? path : std::string();
}

void RemoveFile(const std::string& path) { DeleteFileA(path.c_str()); }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace harness
