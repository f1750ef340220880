#pragma once
// Profile files (a program's settings file, WIN.INI) read and written with
// the W functions, values in UTF-8. A profile file is kept in the code page
// for as long as what is written fits it exactly; a value that does not
// (a folder named in Cyrillic on a Western system) first turns the file into
// UTF-16 with its byte-order mark, which the system's profile functions read
// and write as Unicode, so the value comes back as it was written.
#include <string>

namespace UnicodeProfile {
// GetPrivateProfileString into `size` characters; `file` "win.ini" is WIN.INI.
std::string Read(const char* section, const char* key, const char* defaultValue, const char* file,
                 std::size_t size = 1024);
// WritePrivateProfileString (a null key removes the section, a null value
// the key); false when the system refused, or a text is not valid UTF-8.
bool Write(const char* section, const char* key, const char* value, const char* file);
}  // namespace UnicodeProfile
