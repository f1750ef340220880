#include "installer/InstallerShell.h"

#include "installer/InstallPaths.h"

int ShowMessage(HWND owner, const std::string& text, const char* caption, unsigned style) {
    return CurrentNotice().Show(reinterpret_cast<WindowRef>(owner), text.c_str(), caption, style);
}

std::string WithText(const char* format, const std::string& text) {
    std::string result = format;
    const std::size_t at = result.find("%s");
    if (at != std::string::npos) result.replace(at, 2, text);
    return result;
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FullPath(const std::string& path) {
    char full[PathBufferSize] = "";
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length > 0 && length < sizeof full ? std::string(full, length) : path;
}

std::string WindowsDirectory() {
    char directory[PathBufferSize] = "";
    const UINT length = GetWindowsDirectoryA(directory, sizeof directory);
    return length < sizeof directory ? std::string(directory, length) : std::string();
}

std::string InstallerPath() {
    char path[PathBufferSize] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    path[sizeof path - 1] = '\0';
    return path;
}

std::string InstalledPath(const char* programName, int size) {
    std::string path(size, '\0');
    path.resize(GetProfileStringA(programName, "Path", "", &path[0], size));
    return path;
}

std::string StartupEntry(const std::string& directory, const std::string& file) {
    if (directory.find(' ') == std::string::npos) return JoinPath(directory, file);
    char shortForm[PathBufferSize] = "";
    const DWORD length = GetShortPathNameA(directory.c_str(), shortForm, sizeof shortForm);
    return JoinPath(length > 0 && length < sizeof shortForm ? shortForm : directory, file);
}
