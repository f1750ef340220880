#include "installer/InstallPaths.h"

std::string JoinPath(const std::string& directory, const std::string& name) {
    std::string path = directory;
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path + name;
}

std::string InstallerDirectory(const std::string& modulePath) {
    const std::size_t cut = modulePath.rfind('\\');
    if (cut == std::string::npos) return std::string();
    const bool driveRoot = cut > 0 && modulePath[cut - 1] == ':';
    return modulePath.substr(0, driveRoot ? cut + 1 : cut);
}
