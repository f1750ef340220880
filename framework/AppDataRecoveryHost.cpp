#include "framework/AppDataRecoveryHost.h"

#include <shlobj.h>

#include "framework/LoadedLibrary.h"
#include "framework/WideText.h"

namespace {
// The local application-data folder. The system names it in the
// environment of every program; only where it does not is the shell asked,
// which is loaded just for that: loading the shell library and what it pulls
// in would cost every start of the calculator under Wine about as much as the
// common dialogs do.
// Read in UTF-16 and kept in UTF-8, so that a profile folder outside the
// code page (user Иван on a Western system) is the real folder.
std::string LocalAppData() {
    wchar_t path[MAX_PATH] = L"";
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) return FromWide(path);

    using FolderPath = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
    const LoadedLibrary shell("shell32.dll");
    const auto folderPath = shell.Procedure<FolderPath>("SHGetFolderPathW");
    const bool found = folderPath && SUCCEEDED(folderPath(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr,
                                                          SHGFP_TYPE_CURRENT, path));
    return found ? FromWide(path) : std::string();
}
}  // namespace

AppDataRecoveryHost::~AppDataRecoveryHost() {
    for (HANDLE lock : locks) CloseHandle(lock);
}

std::string AppDataRecoveryHost::Folder() {
    const std::string appData = LocalAppData();
    if (appData.empty()) return std::string();
    std::string folder = appData + "\\" + programName;
    std::wstring wideFolder;
    if (!ToWide(folder.c_str(), wideFolder)) return std::string();
    if (!CreateDirectoryW(wideFolder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return std::string();
    return folder + "\\";
}

bool AppDataRecoveryHost::Lock(const std::string& name) {
    std::wstring wideName;
    if (!ToWide(name.c_str(), wideName)) return false;
    HANDLE lock = CreateMutexW(nullptr, FALSE, wideName.c_str());
    if (!lock) return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(lock);
        return false;
    }
    locks.push_back(lock);
    return true;
}

// Another program that reads the old file at that moment (a backup, a
// virus scanner, an editor looking at it) keeps it from being replaced; such
// a read is over in a few milliseconds, so the move is tried a few times.
bool AppDataRecoveryHost::MoveReplacing(const std::string& from, const std::string& to) {
    constexpr int Tries = 10;
    std::wstring wideFrom, wideTo;
    if (!ToWide(from.c_str(), wideFrom) || !ToWide(to.c_str(), wideTo)) return false;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
        const DWORD error = GetLastError();
        if (attempt == Tries || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)) return false;
        Sleep(2);
    }
}
