#include "installer/WinIniProfile.h"

#include <vector>

#include "framework/Win32.h"

std::string WinIniProfile::Read(const char* section, const char* key) {
    // GetProfileString cuts a value to the buffer without saying so; a value
    // that fills the buffer may have been cut, so it is read again in a
    // larger one.
    for (DWORD size = 512;; size *= 2) {
        std::vector<char> buffer(size);
        const DWORD length = GetProfileStringA(section, key, "", buffer.data(), size);
        if (length < size - 1 || size >= 1u << 20) return std::string(buffer.data(), length);
    }
}

bool WinIniProfile::Write(const char* section, const char* key, const char* value) {
    return WriteProfileStringA(section, key, value) != 0;
}
