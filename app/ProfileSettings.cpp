/*
 * Answers settings from an in-memory copy of the program's section and turns to the profile
 * functions, key by key, for what the copy cannot answer. Both reads call Section, which loads the
 * copy once, and then check Answers for the key. WriteString changes the file first and then the
 * copy, so later reads see the new value.
 */
#include "app/ProfileSettings.h"

#include <vector>

#include "framework/AppContext.h"
#include "framework/UnicodeProfile.h"
#include "framework/Win32.h"
#include "framework/WideText.h"

namespace {
// Characters GetPrivateProfileSection may write: far more than the settings.
constexpr DWORD SectionBufferSize = 32767;
}  // namespace

const ProfileSection* ProfileSettings::Section() {
    if (!sectionRead) {
        // Set before the attempt, so a section that cannot be held is not read again on each call.
        sectionRead = true;
        std::wstring name, file;
        ToWide(AppContext::AppName.CStr(), name);
        ToWide(AppContext::ProfileFile.CStr(), file);
        std::vector<wchar_t> block(SectionBufferSize, L'\0');
        const DWORD length = GetPrivateProfileSectionW(name.c_str(), block.data(), SectionBufferSize, file.c_str());
        // A block that filled the buffer may have been cut; one that is not
        // valid UTF-16 is read key by key.
        const std::string text = FromWide(block.data(), length);
        // A cut block returns the buffer size less 2, so 32765 is refused and 32764 accepted;
        // length 0 is held as an empty section, whose reads give defaults.
        sectionHeld = length < SectionBufferSize - 2 && (length == 0 || !text.empty());
        if (sectionHeld) section.Assign(text.data(), text.size());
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
    return UnicodeProfile::Read(AppContext::AppName.CStr(), key, defaultValue, AppContext::ProfileFile.CStr(), size);
}

void ProfileSettings::WriteString(const char* key, const char* value) {
    UnicodeProfile::Write(AppContext::AppName.CStr(), key, value, AppContext::ProfileFile.CStr());
    // Before the first read no copy is held; Section later loads the value from the file.
    if (sectionHeld) section.Write(key, value);
}

std::string ProfileSettings::WindowsDirectory() {
    wchar_t directory[MAX_PATH + 1] = L"";
    GetWindowsDirectoryW(directory, MAX_PATH);
    return FromWide(directory);
}
