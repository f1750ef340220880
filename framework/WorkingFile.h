#pragma once
// FileSpec: a file name being worked on (full path, directory and title),
// the stream opened on it, and two flags its user keeps with it. Names are
// chosen with the common open and save dialogs or set directly; opening
// reports its own failures with a message box. Names are UTF-8; the
// platform's calls take them as UTF-16 (framework/Utf16.h, FileSystem.h).
#include "framework/Notice.h"
#include "framework/SimpleString.h"

#include <cstdio>
#include <string>

class FileSpec {
public:
    explicit FileSpec(const char* defaultExtension = nullptr);
    FileSpec(const FileSpec&) = delete;
    FileSpec& operator=(const FileSpec&) = delete;
    ~FileSpec();

    // Closes the stream when it is open.
    void Close();
    // Forgets the name (path, directory, title) and clears `modified`.
    void Clear();
    // path = directory, a backslash when needed, then name.
    void SetDirAndName(const char* directory, const char* name);
    // Takes a full name when it is valid (at most 260 characters and accepted
    // by the platform); otherwise says so and returns 0, changing nothing.
    int SetPath(const char* name);
    // 'n': no dialog, the current path. 'r': the open dialog; anything else:
    // the save dialog. Returns the path, or null (no name, dialog cancelled).
    const char* Choose(char mode, WindowRef owner, const char* filter);
    // Opens the path as a stream with `mode` (fopen), choosing a name first
    // with the dialog of mode[0] when asked to or when there is none yet.
    // A failed open gives back the name it had before, so that a bad name
    // chosen in the dialog does not stay attached.
    std::FILE* Open(int forceDialog, const char* mode, WindowRef owner, const char* filter);

    // The name (path, directory, title), kept so that a caller whose open or
    // save of a new name failed can give the old one back.
    struct Name {
        std::string path;
        std::string directory;
        std::string title;
    };
    Name KeepName() const;
    void RestoreName(const Name& name);

    std::FILE* stream = nullptr;
    SimpleString path;
    // Added by the common dialogs to names typed without an extension.
    SimpleString defaultExtension;
    // Kept for the user: the file last read was not in the user's own format.
    int foreign = 0;
    // Directory of `path`; the common dialogs start in it.
    SimpleString directory;
    // Kept for the user: unsaved changes.
    int modified = 0;
    // File name without directory; proposed by the save dialog.
    SimpleString title;
};
