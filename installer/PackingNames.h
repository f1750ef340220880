#pragma once
// The naming rules of the packing list's files. A name holding "._16" is the
// 16-bit build of an executable, one holding "._32" the 32-bit build; any
// name holding "._" is a compressed executable, installed under the name
// with everything from "._" on replaced by ".exe" (pellix._16 and pellix._32
// both become pellix.exe).
//
// The list comes from a disk, so its names are checked before any file is
// written or deleted under them: only a plain file name, which stays inside
// the directory it is joined to, is taken.
#include <string>

bool IsBuild16(const std::string& name);
bool IsBuild32(const std::string& name);

// True when the install leaves the file out: the 16-bit build while the
// 32-bit one is installed (use32), or the 32-bit build otherwise.
bool IsOtherBuild(const std::string& name, bool use32);

// The name the file gets in the installation directory: the name itself, or
// for a compressed executable the part before "._" followed by ".exe".
std::string InstalledName(const std::string& name);

// True for a plain file name: not empty, not "." or "..", no drive, no
// directory ("\" or "/"), no ":" (which would also name a stream), no "..",
// no control characters or characters that Windows refuses in names
// (< > " | ? *), and not a device name (CON, PRN, AUX, NUL, COM1 to COM9,
// LPT1 to LPT9, with or without an extension).
bool IsPlainFileName(const std::string& name);

// Two names of the same file on Windows (letter case does not count).
bool IsSameFileName(const std::string& a, const std::string& b);
