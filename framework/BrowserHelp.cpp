#include "framework/BrowserHelp.h"

#include <shellapi.h>

#include <vector>

namespace {
// winebrowser ends as soon as it has started the desktop's browser, or has
// found none; a slow machine gets this long before it counts as started.
constexpr DWORD WinebrowserPatience = 20000;

// Runs winebrowser with `url`; false when it could not be run or found no browser.
bool RunWinebrowser(const std::string& url) {
    std::string line = "winebrowser.exe \"" + url + "\"";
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

bool OpenInBrowser(const std::string& url) {
    if (RunningUnderWine()) return RunWinebrowser(url);
    return reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}
