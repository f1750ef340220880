#pragma once
// What FileSpec needs from the platform to name files: the validity test and
// title of a file name (GetFileTitle) and the common open and save dialogs
// (GetOpenFileName, GetSaveFileName). The shell answers with the real calls
// (CommonFileDialogs, their W forms, converting the request's UTF-8 texts);
// unit tests install a recording fake. Flag values are the Win32 ones, so the
// shell passes them through untouched.
#include "framework/Notice.h"

namespace FileDialogFlag {
constexpr unsigned OverwritePrompt = 0x0002;    // OFN_OVERWRITEPROMPT
constexpr unsigned HideReadOnly = 0x0004;       // OFN_HIDEREADONLY
constexpr unsigned PathMustExist = 0x0800;      // OFN_PATHMUSTEXIST
constexpr unsigned FileMustExist = 0x1000;      // OFN_FILEMUSTEXIST
constexpr unsigned NoReadOnlyReturn = 0x8000;   // OFN_NOREADONLYRETURN
}  // namespace FileDialogFlag

// One common dialog's record: what it starts with, and what it gives back.
struct FileDialogRequest {
    WindowRef owner = 0;
    // Pairs of description and pattern, each NUL-terminated, ended by an empty text.
    const char* filter = nullptr;
    // In: the pair shown first (1 = the first pair). Out: the pair the user picked,
    // also when the dialog was cancelled.
    unsigned filterIndex = 1;
    // In: the proposed file name. Out: the chosen full name. `fileSize` bytes.
    char* file = nullptr;
    unsigned fileSize = 0;
    const char* initialDirectory = nullptr;  // null: the current directory
    const char* defaultExtension = nullptr;  // null: none added
    unsigned flags = 0;
    // Out: where the file name (without directory) starts in `file`.
    unsigned fileOffset = 0;
};

class FileDialogs {
public:
    // GetFileTitle: true when `name` is a valid file name, with its title
    // (the name as shown to the user, without directory) in `title`.
    virtual bool FileTitle(const char* name, char* title, unsigned titleSize) = 0;
    // The common open and save dialogs; true when the user chose a file.
    virtual bool ChooseOpen(FileDialogRequest& request) = 0;
    virtual bool ChooseSave(FileDialogRequest& request) = 0;

protected:
    ~FileDialogs() = default;
};

// The dialogs FileSpec uses. Until a program installs its own, a portable
// stand-in answers: it takes the text after the last '\\', '/' or ':' as the
// title of any name that is not empty, does not end in a separator and has no
// wildcard or other character Windows refuses in a name, and cancels every
// dialog. Native code (and its tests) can so name and open real files.
FileDialogs& CurrentFileDialogs();
void SetCurrentFileDialogs(FileDialogs* dialogs);
