#include "installer/DemoSettings.h"

#include "framework/Win32.h"

namespace {
std::string WindowsDirectoryWithSlash() {
    char directory[MAX_PATH + 1] = "";
    GetWindowsDirectoryA(directory, sizeof directory);
    std::string text = directory;
    if (text.empty() || text.back() != '\\') text += '\\';
    return text;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Keys the calculator reads at start: its window at the top-left corner, the
// trigonometry panel hidden, no tip of the day, and no question about the
// tape when the demonstration closes it.
struct Setting {
    const char* key;
    const char* value;
};
constexpr Setting demoSettings[] = {
    {"Trig", "0"}, {"Left", "0"}, {"Top", "0"}, {"Tips", "0"}, {"Exit Style", "1"},
};
}  // namespace

DemoSettings::DemoSettings(const char* programName, const char* programFile)
    : section(programName),
      settingsPath(WindowsDirectoryWithSlash() + programFile + ".ini"),
      backupPath(WindowsDirectoryWithSlash() + "pxuser.ini") {}

DemoSettings::~DemoSettings() { Restore(); }

bool DemoSettings::Prepare() {
    // A backup that an interrupted demonstration left behind is older than
    // the file in use now, so the file in use wins.
    keptUserFile = Exists(settingsPath);
    if (keptUserFile &&
        !MoveFileExA(settingsPath.c_str(), backupPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED))
        return false;
    prepared = true;
    for (const Setting& setting : demoSettings)
        WritePrivateProfileStringA(section.c_str(), setting.key, setting.value, settingsPath.c_str());
    // Written through now, so that the calculator started next reads them.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, settingsPath.c_str());
    return true;
}

void DemoSettings::Restore() {
    if (!prepared) return;
    prepared = false;
    DeleteFileA(settingsPath.c_str());
    if (keptUserFile) MoveFileA(backupPath.c_str(), settingsPath.c_str());
}
