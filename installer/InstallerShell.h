#pragma once
// What the installer's Win32 parts share: the message boxes they show, and
// the file system and WIN.INI facts they test. Paths are UTF-8 and reach the
// system as UTF-16, so a folder outside the code page (C:\Программы\Pellix)
// is the folder named.
#include <string>

#include "framework/Notice.h"
#include "framework/Win32.h"

// The longest path the installer handles in characters, and the UTF-8
// buffers sized for it (up to three bytes a character).
constexpr int PathCharacters = 260;
constexpr int PathBufferSize = 3 * PathCharacters + 1;

// A message box owned by `owner` (caption null: the system's default),
// through the program's Notice; returns the button pressed.
int ShowMessage(HWND owner, const std::string& text, const char* caption, unsigned style);
// `format` with its one "%s" replaced by `text`.
std::string WithText(const char* format, const std::string& text);

// A dialog control's text, and setting it.
std::string DialogText(HWND dialog, int controlId);
void SetDialogText(HWND dialog, int controlId, const std::string& text);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// GetFullPathName: `path` made absolute against the current directory (a
// relative To names a directory there); `path` itself when that fails.
std::string FullPath(const std::string& path);
// CreateDirectory, DeleteFile and MoveFileEx (flags MOVEFILE_...); true when done.
bool MakeDirectory(const std::string& path);
bool RemoveFileAt(const std::string& path);
bool MovePath(const std::string& from, const std::string& to, DWORD flags);
// GetWindowsDirectory: the directory that holds WIN.INI and the settings files.
std::string WindowsDirectory();
// The full path of the running installer.
std::string InstallerPath();
// WIN.INI's "Path" of the program's section: where it was installed; "" when
// it is not installed.
std::string InstalledPath(const char* programName, int size = PathBufferSize);

// The text that names `file` in `directory` on the load= line, whose entries
// end at a blank: the path itself, or, when the directory holds a blank, the
// path through the directory's short form (C:\PROGRA~1\Pellix\pellix.exe).
// So is a directory the code page cannot spell, since Windows reads that line
// in the code page. It may still hold a blank, or letters outside the code
// page, when the system has no short form for it.
std::string StartupEntry(const std::string& directory, const std::string& file);
