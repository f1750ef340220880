#include "framework/AppDataRecoveryHost.h"

#include <shlobj.h>

AppDataRecoveryHost::~AppDataRecoveryHost() {
    for (HANDLE lock : locks) CloseHandle(lock);
}

std::string AppDataRecoveryHost::Folder() {
    char path[MAX_PATH] = "";
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path)))
        return std::string();
    std::string folder = std::string(path) + "\\" + programName;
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

bool AppDataRecoveryHost::MoveReplacing(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}
