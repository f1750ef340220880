#include "installer/WinIniProfile.h"

#include "framework/UnicodeProfile.h"

std::string WinIniProfile::Read(const char* section, const char* key) {
    // GetProfileString cuts a value to the buffer without saying so; a value
    // that fills the buffer may have been cut, so it is read again in a
    // larger one. The value is UTF-8: a character takes up to three bytes.
    for (std::size_t size = 512;; size *= 2) {
        const std::string value = UnicodeProfile::Read(section, key, "", "win.ini", size);
        if (value.size() < size - 1 || size >= 1u << 20) return value;
    }
}

bool WinIniProfile::Write(const char* section, const char* key, const char* value) {
    return UnicodeProfile::Write(section, key, value, "win.ini");
}
