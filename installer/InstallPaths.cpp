/*
 * Joins, cuts and compares paths as text alone, without asking the file system, so a caller that
 * compares directories makes them absolute first, as ReadDirectories does with FullPath.
 */
#include "installer/InstallPaths.h"

#include <cctype>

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

namespace {
std::string ComparableDirectory(const std::string& path) {
    std::string text;
    // The cast keeps UTF-8 bytes above 0x7F from reaching tolower as negative values, which it
    // does not accept.
    for (char c : path) text += c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (text.size() > 1 && text.back() == '\\' && text[text.size() - 2] != ':') text.pop_back();
    return text;
}
}  // namespace

bool SameDirectory(const std::string& a, const std::string& b) {
    return ComparableDirectory(a) == ComparableDirectory(b);
}
