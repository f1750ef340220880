#pragma once
// How the installer names its directories and the files in them.
#include <string>

// `directory`, a backslash unless it is empty or ends in one, then `name`
// (C:\PELLIX and pellix.ini give C:\PELLIX\pellix.ini; A:\ gives A:\pellix.ini).
std::string JoinPath(const std::string& directory, const std::string& name);

// The directory of a module path, as the install dialog's From field shows
// it: cut at the last backslash, which stays only at a drive's root
// (A:\INSTALL.EXE gives A:\, C:\SETUP\INSTALL.EXE gives C:\SETUP). A path
// without a backslash gives "".
std::string InstallerDirectory(const std::string& modulePath);

// Whether two full directory paths name the same directory on a file system
// that ignores letter case: compared without regard to case, '/' taken as
// '\', and a trailing separator ignored except at a drive's root
// (C:\PELLIX\ and c:/pellix are the same; C:\ and C: are not).
bool SameDirectory(const std::string& a, const std::string& b);
