#pragma once
// The line of WIN.INI's [windows] section that makes Windows start programs
// with it: "load" (started minimized) or "run" (started normally). Entries
// are separated by ",", " " or ";"; the installer appends with ",".
//
// The line is edited in a buffer of StartupLineLimit characters: an edit whose
// result would not fit leaves the line as it is, and the caller tells the
// user. A line already longer than the buffer is never cut, since the store
// reads it whole.
#include <cstddef>

#include "installer/ProfileStore.h"

// The longest line the installer writes (a 500-character buffer with its NUL).
constexpr std::size_t StartupLineLimit = 499;

enum class StartupEdit {
    Written,      // the line was written back (also when the entry was there already)
    NotFound,     // removal: the text is not on the line; nothing written
    TooLong,      // the result would pass StartupLineLimit; nothing written
    WriteFailed,  // the store refused the write
};

// The key of the line: "load" when useLoadLine is set, else "run".
const char* StartupKey(bool useLoadLine);

// True when the line is non-empty and holds `text` anywhere (exact case).
bool IsOnStartupLine(ProfileStore& profile, const char* text, bool useLoadLine);

// Puts `programFile` (a full path) on the line: an empty line becomes the
// path alone, a line without it gets "," and the path appended, a line that
// holds it already stays as it is. The line is written back in every case
// but TooLong.
StartupEdit AddToStartupLine(ProfileStore& profile, const char* programFile, bool useLoadLine);

// Takes the first entry that begins with `programFile` (which may be a
// prefix of the entry, such as the path without ".exe") off the line, with
// one separator: the one after it, or the one before it when it was the last
// entry. NotFound when the line is empty or does not hold the text.
StartupEdit RemoveFromStartupLine(ProfileStore& profile, const char* programFile, bool useLoadLine);
