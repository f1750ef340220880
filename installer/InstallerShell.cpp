/*
 * Wraps the Win32 calls the installer needs so that its callers deal in UTF-8 strings. Paths pass
 * through Wide on the way in and FromWide on the way out, and a path that converts to nothing is
 * refused before the system sees it. Failed file and path calls come back as false, an empty
 * string or the path as given, without a message, so telling the user is up to the caller.
 */
#include "installer/InstallerShell.h"

#include <vector>

#include "framework/UnicodeProfile.h"
#include "framework/WideText.h"
#include "installer/InstallPaths.h"

namespace {
std::wstring Wide(const std::string& path) {
    std::wstring wide;
    ToWide(path.c_str(), wide);
    return wide;
}

DWORD Attributes(const std::string& path) {
    const std::wstring wide = Wide(path);
    return wide.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(wide.c_str());
}
}  // namespace

int ShowMessage(HWND owner, const std::string& text, const char* caption, unsigned style) {
    return CurrentNotice().Show(reinterpret_cast<WindowRef>(owner), text.c_str(), caption, style);
}

std::string WithText(const char* format, const std::string& text) {
    // The text is inserted, not formatted, so a percent sign in a path stays as it is. Without a
    // "%s" the format comes back unchanged.
    std::string result = format;
    const std::size_t at = result.find("%s");
    if (at != std::string::npos) result.replace(at, 2, text);
    return result;
}

std::string DialogText(HWND dialog, int controlId) {
    std::vector<wchar_t> text(PathCharacters + 1, L'\0');
    const UINT length = GetDlgItemTextW(dialog, controlId, text.data(), static_cast<int>(text.size()));
    return FromWide(text.data(), length);
}

void SetDialogText(HWND dialog, int controlId, const std::string& text) {
    SetDlgItemTextW(dialog, controlId, WideProgramText(text.c_str(), text.size()).c_str());
}

bool FileExists(const std::string& path) {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = Attributes(path);
    // The first test is needed because INVALID_FILE_ATTRIBUTES has every bit set, the directory
    // bit included, so a missing path would otherwise pass as a directory.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MakeDirectory(const std::string& path) {
    const std::wstring wide = Wide(path);
    return !wide.empty() && CreateDirectoryW(wide.c_str(), nullptr);
}

bool RemoveFileAt(const std::string& path) {
    const std::wstring wide = Wide(path);
    return !wide.empty() && DeleteFileW(wide.c_str());
}

bool MovePath(const std::string& from, const std::string& to, DWORD flags) {
    const std::wstring wideFrom = Wide(from), wideTo = Wide(to);
    return !wideFrom.empty() && !wideTo.empty() && MoveFileExW(wideFrom.c_str(), wideTo.c_str(), flags);
}

std::string FullPath(const std::string& path) {
    wchar_t full[PathCharacters + 1] = L"";
    const std::wstring wide = Wide(path);
    const DWORD length = wide.empty() ? 0 : GetFullPathNameW(wide.c_str(), PathCharacters + 1, full, nullptr);
    // Success gives the length without the terminator, at most 260 here. A buffer that is too
    // small gives the size needed, which is above 260 and so falls back to the path as given.
    return length > 0 && length <= PathCharacters ? FromWide(full, length) : path;
}

std::string WindowsDirectory() {
    wchar_t directory[PathCharacters + 1] = L"";
    const UINT length = GetWindowsDirectoryW(directory, PathCharacters + 1);
    return length <= PathCharacters ? FromWide(directory, length) : std::string();
}

std::string InstallerPath() {
    wchar_t path[PathCharacters + 1] = L"";
    GetModuleFileNameW(nullptr, path, PathCharacters + 1);
    // A path cut to fit may come without a terminator on older Windows, so one is set here.
    path[PathCharacters] = L'\0';
    return FromWide(path);
}

std::string InstalledPath(const char* programName, int size) {
    return UnicodeProfile::Read(programName, "Path", "", "win.ini", static_cast<std::size_t>(size));
}

std::string StartupEntry(const std::string& directory, const std::string& file) {
    const bool plain = directory.find(' ') == std::string::npos && FitsCodePage(directory.c_str());
    if (plain) return JoinPath(directory, file);
    wchar_t shortForm[PathCharacters + 1] = L"";
    const std::wstring wide = Wide(directory);
    // Only an existing directory has a short form to return, which is why SetAutostart must run
    // after ReadDirectories has made the destination. On failure the directory is used as given.
    const DWORD length = wide.empty() ? 0 : GetShortPathNameW(wide.c_str(), shortForm, PathCharacters + 1);
    return JoinPath(length > 0 && length <= PathCharacters ? FromWide(shortForm, length) : directory, file);
}
