#include "framework/AppDataRecoveryHost.h"

#include <shlobj.h>

#include "framework/LoadedLibrary.h"

namespace {
// The local application-data folder. The system names it in the
// environment of every program; only where it does not is the shell asked,
// which is loaded just for that: loading the shell library and what it pulls
// in would cost every start of the calculator under Wine about as much as the
// common dialogs do.
std::string LocalAppData() {
    char path[MAX_PATH] = "";
    const DWORD length = GetEnvironmentVariableA("LOCALAPPDATA", path, sizeof path);
    if (length > 0 && length < sizeof path) return path;

    using FolderPath = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPSTR);
    const LoadedLibrary shell("shell32.dll");
    const auto folderPath = shell.Procedure<FolderPath>("SHGetFolderPathA");
    const bool found = folderPath && SUCCEEDED(folderPath(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr,
                                                          SHGFP_TYPE_CURRENT, path));
    return found ? path : std::string();
}
}  // namespace

AppDataRecoveryHost::~AppDataRecoveryHost() {
    for (HANDLE lock : locks) CloseHandle(lock);
}

std::string AppDataRecoveryHost::Folder() {
    const std::string appData = LocalAppData();
    if (appData.empty()) return std::string();
    std::string folder = appData + "\\" + programName;
    if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return std::string();
    return folder + "\\";
}

bool AppDataRecoveryHost::Lock(const std::string& name) {
    HANDLE lock = CreateMutexA(nullptr, FALSE, name.c_str());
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
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
        const DWORD error = GetLastError();
        if (attempt == Tries || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)) return false;
        Sleep(2);
    }
}
