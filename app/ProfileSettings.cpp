#include "app/ProfileSettings.h"

#include <vector>

#include "framework/AppContext.h"
#include "framework/Win32.h"

namespace {
// Characters GetPrivateProfileSection may write: far more than the settings.
constexpr DWORD SectionBufferSize = 32767;
}  // namespace

const ProfileSection* ProfileSettings::Section() {
    if (!sectionRead) {
        sectionRead = true;
        std::vector<char> block(SectionBufferSize, '\0');
        const DWORD length = GetPrivateProfileSectionA(AppContext::AppName.CStr(), block.data(), SectionBufferSize,
                                                       AppContext::ProfileFile.CStr());
        // A block that filled the buffer may have been cut.
        sectionHeld = length < SectionBufferSize - 2;
        if (sectionHeld) section.Assign(block.data(), length);
    }
    return sectionHeld ? &section : nullptr;
}

int ProfileSettings::ReadInt(const char* key, int defaultValue) {
    const ProfileSection* held = Section();
    if (held && held->Answers(key)) return held->ReadInt(key, defaultValue);
    // The profile keeps signed numbers ("Decimals" is stored as -1).
    return static_cast<int>(GetPrivateProfileIntA(AppContext::AppName.CStr(), key, defaultValue,
                                                  AppContext::ProfileFile.CStr()));
}

std::string ProfileSettings::ReadString(const char* key, const char* defaultValue, std::size_t size) {
    const ProfileSection* held = Section();
    if (held && held->Answers(key)) return held->ReadString(key, defaultValue, size);
    if (size == 0) return std::string();
    std::vector<char> buffer(size, '\0');
    GetPrivateProfileStringA(AppContext::AppName.CStr(), key, defaultValue ? defaultValue : "", buffer.data(),
                             static_cast<DWORD>(size), AppContext::ProfileFile.CStr());
    return buffer.data();
}

void ProfileSettings::WriteString(const char* key, const char* value) {
    WritePrivateProfileStringA(AppContext::AppName.CStr(), key, value, AppContext::ProfileFile.CStr());
    if (sectionHeld) section.Write(key, value);
}

std::string ProfileSettings::WindowsDirectory() {
    char directory[MAX_PATH + 1] = "";
    GetWindowsDirectoryA(directory, sizeof directory);
    return directory;
}
