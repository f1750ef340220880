/*
 * Keeps path, directory and title in step, whether the name comes from the caller or from a
 * dialog, and opens a stream on it. SetDirAndName, SetPath and Choose each set all three texts.
 * Open closes the earlier stream, saves the name, lets Choose replace it when needed, and puts the
 * old name back if the file cannot be opened. The filter choice of the open dialog is shared by
 * all objects.
 */
#include "framework/WorkingFile.h"

#include "framework/FileDialogs.h"
#include "framework/FileSystem.h"
#include "framework/Utf16.h"

#include <cstring>
#include <string>

namespace {
// Longest full name the platform takes, in UTF-16 units, and the buffers
// sized for it in UTF-8, where a unit takes up to three bytes.
constexpr std::size_t MaxPath = 260;
// 3 * 260 + 1 = 781 bytes, the last for the NUL. A surrogate pair takes four bytes for its two
// units, so three per unit is enough.
constexpr unsigned NameBufferSize = 3 * MaxPath + 1;

constexpr unsigned OpenFlags = FileDialogFlag::FileMustExist | FileDialogFlag::HideReadOnly;
constexpr unsigned SaveFlags = FileDialogFlag::NoReadOnlyReturn | FileDialogFlag::PathMustExist |
                               FileDialogFlag::HideReadOnly | FileDialogFlag::OverwritePrompt;

// The filter pair the user last picked in an open dialog of this run.
unsigned openFilterIndex = 1;

// `format` is no printf format but the message up to and including the opening quote; the closing
// quote is added here.
void Warn(WindowRef owner, const char* format, const std::string& name) {
    const std::string text = std::string(format) + name + "'";
    CurrentNotice().Show(owner, text.c_str(), nullptr, NoticeStyle::IconWarning);
}

// The directory part of a chosen name: everything before the file name, less
// the separating backslash except at a drive's root ("A:\").
std::string DirectoryBefore(const std::string& full, std::size_t nameStart) {
    // "C:\docs\a.txt" with the name at 8 gives "C:\docs"; "A:\x.txt" with the name at 3 keeps
    // "A:\", since "A:" alone would mean the current directory of that drive.
    std::string directory = full.substr(0, nameStart);
    const std::size_t n = directory.size();
    if (n > 0 && directory[n - 1] == '\\' && !(n >= 2 && directory[n - 2] == ':')) directory.pop_back();
    return directory;
}
}  // namespace

FileSpec::FileSpec(const char* defaultExtension) : defaultExtension(defaultExtension) {}

FileSpec::~FileSpec() { Close(); }

void FileSpec::Close() {
    if (stream) std::fclose(stream);
    stream = nullptr;
}

// The stream, `foreign` and the default extension stay as they are.
void FileSpec::Clear() {
    path.Assign(nullptr);
    directory.Assign(nullptr);
    title.Assign(nullptr);
    modified = 0;
}

void FileSpec::SetDirAndName(const char* dir, const char* name) {
    // Copies first: either argument may be one of this object's own texts.
    std::string joined = dir ? dir : "";
    const std::string newTitle = name ? name : "";
    directory.Assign(joined.c_str());
    // An empty directory gets no backslash, which would turn a relative name into one at the root.
    if (!joined.empty() && joined.back() != '\\') joined += '\\';
    joined += newTitle;
    title.Assign(newTitle.c_str());
    path.Assign(joined.c_str());
}

int FileSpec::SetPath(const char* name) {
    const std::string full = name ? name : "";
    char newTitle[NameBufferSize];
    // The limit counts UTF-16 units, not bytes: 200 Cyrillic letters take 400 bytes and still
    // pass. All checks come before the first Assign, so a refused name leaves the object
    // unchanged.
    const std::size_t length = Utf16Length(full.c_str());
    if (length == std::string::npos || length > MaxPath || !CurrentFileDialogs().FileTitle(full.c_str(), newTitle, sizeof newTitle)) {
        Warn(0, "Illegal file name specified: '", full);
        return 0;
    }
    std::size_t cut = full.rfind('\\');
    if (cut == std::string::npos) {
        // Without a backslash the directory is the drive with its colon: "A:x.txt" gives cut 2 and
        // "A:". With neither it is empty.
        cut = full.rfind(':');
        cut = cut == std::string::npos ? 0 : cut + 1;
    }
    title.Assign(newTitle);
    path.Assign(full.c_str());
    directory.Assign(full.c_str(), cut);
    return 1;
}

const char* FileSpec::Choose(char mode, WindowRef owner, const char* filter) {
    if (mode == 'n') return path.Text();

    const bool open = mode == 'r';
    char file[NameBufferSize] = "";
    if (!open && title.Text()) {
        std::strncpy(file, title.Text(), sizeof file - 1);
        // strncpy writes no NUL when the title fills the space.
        file[sizeof file - 1] = '\0';
    }
    FileDialogRequest request;
    request.owner = owner;
    request.filter = filter;
    request.filterIndex = open ? openFilterIndex : 1;
    request.file = file;
    request.fileSize = sizeof file;
    request.initialDirectory = directory.Text();
    request.defaultExtension = defaultExtension.Text();
    request.flags = open ? OpenFlags : SaveFlags;

    FileDialogs& dialogs = CurrentFileDialogs();
    const bool chosen = open ? dialogs.ChooseOpen(request) : dialogs.ChooseSave(request);
    // Kept even when the dialog was cancelled; the save dialog starts at the first pair each time.
    if (open) openFilterIndex = request.filterIndex;
    if (!chosen) return nullptr;

    file[sizeof file - 1] = '\0';
    const std::string full = file;
    // An offset past the end is cut back to the length, which leaves the title empty instead of
    // reading beyond the text.
    const std::size_t nameStart = request.fileOffset < full.size() ? request.fileOffset : full.size();
    path.Assign(full.c_str());
    title.Assign(full.c_str() + nameStart);
    directory.Assign(DirectoryBefore(full, nameStart).c_str());
    return path.Text();
}

std::FILE* FileSpec::Open(int forceDialog, const char* mode, WindowRef owner, const char* filter) {
    Close();
    // Must be taken before Choose, which overwrites all three texts once a name is picked.
    const Name before = KeepName();
    // Cancelling leaves the name as it was, but the earlier stream is already closed.
    if ((forceDialog || path.Empty()) && !Choose(mode[0], owner, filter)) return nullptr;
    stream = OpenFileStream(path.CStr(), mode);
    if (!stream) {
        // The warning comes before the restore, while `path` still holds the name that failed.
        Warn(owner, "Could not open file: '", path.CStr());
        RestoreName(before);
    }
    return stream;
}

FileSpec::Name FileSpec::KeepName() const { return Name{path.CStr(), directory.CStr(), title.CStr()}; }

void FileSpec::RestoreName(const Name& name) {
    path.Assign(name.path.c_str());
    directory.Assign(name.directory.c_str());
    title.Assign(name.title.c_str());
}
