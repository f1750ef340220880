#pragma once
// Copying the files of the packing list from the install dialog's source
// directory to its destination, compressed files expanded on the way
// (LZOpenFile, LZCopy, LZClose). Messages are owned by the install dialog.
#include <string>

class InstallDialog;

// Copies every file "PACKING.LST" names, but the build of the executable
// that use32 leaves out. 1 when every required file was copied; a failing
// support file is said at the end and does not stop the copy. A line that
// names no plain file name is refused as a failed file of its kind.
int CopyFiles(InstallDialog& dialog);

// Copies one file; a compressed executable ("._" in `name`) is renamed to its
// ".exe" in `name` and, when the source lacks the listed file, taken from an
// uncompressed one under that name. 1 when copied; every failure is said.
int CopyOneFile(InstallDialog& dialog, std::string& name);
