#pragma once
// Files named by UTF-8 names. On Windows each name reaches the system as the
// UTF-16 name it spells (framework/Utf16.h), never through the code page, so
// a name the code page can only approximate never opens a look-alike file;
// a name that is not valid UTF-8 opens nothing. Elsewhere the name is
// passed as it is.
#include <cstdio>

// fopen: the stream, or null (errno says why).
std::FILE* OpenFileStream(const char* name, const char* mode);
// remove: true when the file is gone.
bool RemoveFile(const char* name);
// rename: true when `from` now has the name `to`.
bool RenameFile(const char* from, const char* to);
