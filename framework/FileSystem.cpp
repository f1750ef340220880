/*
 * Opens, removes and renames files by UTF-8 name. On Windows one helper converts each name, and
 * the open mode too, and a failed conversion ends the operation before the system is called;
 * elsewhere the C library gets the names directly.
 */
#include "framework/FileSystem.h"

#include <cerrno>
#include <string>

#include "framework/Utf16.h"

#ifdef _WIN32
namespace {
// The name as the wide functions take it; false when it spells nothing.
bool Wide(const char* name, std::wstring& out) {
    std::u16string wide;
    if (!name || !Utf8ToUtf16(name, wide) || wide.empty()) {
        // No system call has run to set errno, so it is set here for callers that read it after a
        // null stream.
        errno = EINVAL;
        return false;
    }
    // wchar_t has 16 bits on Windows, so each UTF-16 unit carries over unchanged, surrogate pairs
    // included.
    out.assign(wide.begin(), wide.end());
    return true;
}
}  // namespace

std::FILE* OpenFileStream(const char* name, const char* mode) {
    std::wstring wideName;
    std::wstring wideMode;
    if (!Wide(name, wideName) || !Wide(mode, wideMode)) return nullptr;
    return _wfopen(wideName.c_str(), wideMode.c_str());
}

bool RemoveFile(const char* name) {
    std::wstring wideName;
    return Wide(name, wideName) && _wremove(wideName.c_str()) == 0;
}

bool RenameFile(const char* from, const char* to) {
    std::wstring wideFrom;
    std::wstring wideTo;
    return Wide(from, wideFrom) && Wide(to, wideTo) && _wrename(wideFrom.c_str(), wideTo.c_str()) == 0;
}
#else
std::FILE* OpenFileStream(const char* name, const char* mode) { return std::fopen(name, mode); }

bool RemoveFile(const char* name) { return std::remove(name) == 0; }

bool RenameFile(const char* from, const char* to) { return std::rename(from, to) == 0; }
#endif
