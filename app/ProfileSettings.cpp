#include "app/ProfileSettings.h"

#include <vector>

#include "framework/AppContext.h"
#include "framework/Win32.h"

int ProfileSettings::ReadInt(const char* key, int defaultValue) {
    // The profile keeps signed numbers ("Decimals" is stored as -1).
    return static_cast<int>(GetPrivateProfileIntA(AppContext::AppName.CStr(), key, defaultValue,
                                                  AppContext::ProfileFile.CStr()));
}

std::string ProfileSettings::ReadString(const char* key, const char* defaultValue, std::size_t size) {
    if (size == 0) return std::string();
    std::vector<char> buffer(size, '\0');
    GetPrivateProfileStringA(AppContext::AppName.CStr(), key, defaultValue ? defaultValue : "", buffer.data(),
                             static_cast<DWORD>(size), AppContext::ProfileFile.CStr());
    return buffer.data();
}

void ProfileSettings::WriteString(const char* key, const char* value) {
    WritePrivateProfileStringA(AppContext::AppName.CStr(), key, value, AppContext::ProfileFile.CStr());
}

std::string ProfileSettings::WindowsDirectory() {
    char directory[MAX_PATH + 1] = "";
    GetWindowsDirectoryA(directory, sizeof directory);
    return directory;
}
