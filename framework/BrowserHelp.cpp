#include "framework/BrowserHelp.h"

#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "framework/HelpMap.h"
#include "framework/LoadedLibrary.h"

namespace {
// winebrowser ends as soon as it has started the desktop's browser, or has
// found none; a slow machine gets this long before it counts as started.
constexpr DWORD WinebrowserPatience = 20000;

using UnixFileNameFunction = char*(CDECL*)(const WCHAR*);

// The Linux path of a Windows path under Wine, "" when Wine cannot tell.
std::string UnixPath(const std::string& windowsPath) {
    const auto convert = reinterpret_cast<UnixFileNameFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert) return "";
    std::vector<WCHAR> wide(windowsPath.size() + 1);
    if (!MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide.data(), static_cast<int>(wide.size()))) return "";
    char* unix = convert(wide.data());
    if (!unix) return "";
    const std::string path = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return path;
}

// Writes the page that forwards to `unixPath` at `anchor`; its Windows path, or "".
std::string ForwardingPage(const std::string& unixPath, const std::string& anchor) {
    char folder[MAX_PATH + 1] = "";
    if (!GetTempPathA(sizeof folder, folder)) return "";
    const std::string page = std::string(folder) + "pellix-help.htm";
    // FileUrl escapes what a URL may not hold; a Linux path has no drive.
    std::string url = FileUrl(unixPath, anchor);
    url.replace(0, 8, "file://");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(page.c_str(), "wb"), &std::fclose);
    if (!out) return "";
    const std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"windows-1252\">"
                             "<meta http-equiv=\"refresh\" content=\"0; url=" + url + "\"><title>Pellix Help</title>"
                             "</head><body><p><a href=\"" + url + "\">Pellix Help</a></p></body></html>\n";
    if (std::fwrite(html.data(), 1, html.size(), out.get()) != html.size()) return "";
    return page;
}

// Runs winebrowser with `target`; false when it could not be run or found no browser.
bool RunWinebrowser(const std::string& target) {
    std::string line = "winebrowser.exe \"" + target + "\"";
    std::vector<char> command(line.begin(), line.end());
    command.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    DWORD code = 0;
    const bool ended = WaitForSingleObject(process.hProcess, WinebrowserPatience) == WAIT_OBJECT_0;
    const bool ok = !ended || (GetExitCodeProcess(process.hProcess, &code) && code == 0);
    CloseHandle(process.hProcess);
    return ok;
}
}  // namespace

bool RunningUnderWine() {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool OpenInBrowser(const std::string& windowsPath, const std::string& anchor) {
    if (!RunningUnderWine()) {
        // The shell is loaded for this call only: linked in, it would be
        // loaded, with what it needs, at every start.
        using Execute = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
        const LoadedLibrary shell("shell32.dll");
        const auto execute = shell.Procedure<Execute>("ShellExecuteA");
        const std::string url = FileUrl(windowsPath, anchor);
        return execute && reinterpret_cast<INT_PTR>(execute(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
    }
    if (anchor.empty()) return RunWinebrowser(windowsPath);
    const std::string unixPath = UnixPath(windowsPath);
    const std::string forwarding = unixPath.empty() ? "" : ForwardingPage(unixPath, anchor);
    return RunWinebrowser(forwarding.empty() ? windowsPath : forwarding);
}
