/*
 * Reads PACKING.LST from the source directory and copies each wanted file to the destination,
 * expanding compressed ones. CopyFiles sorts the entries: blank ones and the other build's
 * executable are skipped, invalid ones count as failures, and the rest go to CopyOneFile. A failed
 * required file ends the loop at once, while failed support files are remembered for one closing
 * message. Both functions return 1 or 0, and a failure is shown where it occurs.
 */
#include "installer/CopyFiles.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "framework/FileSystem.h"
#include "framework/WideText.h"
#include "framework/WorkingFile.h"
#include "installer/BusyCursor.h"
#include "installer/InstallDialog.h"
#include "installer/InstallPaths.h"
#include "installer/PackingListReader.h"
#include "installer/PackingNames.h"

#include <lzexpand.h>

namespace {
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// An LZ handle, closed when it goes. The file is opened by its UTF-16 name
// and handed to LZInit, since LZOpenFile takes names only in the code page.
class LzFile {
public:
    LzFile(const std::string& path, bool create) {
        std::wstring name;
        // Every early return leaves `file` at -1, which IsOpen reports as not open and the
        // destructor skips.
        if (!ToWide(path.c_str(), name) || name.empty()) return;
        HANDLE handle = create ? CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                             FILE_ATTRIBUTE_NORMAL, nullptr)
                               : CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return;
        // Win32 handles carry only 32 significant bits, even in a 64-bit process, so one fits the
        // int that the LZ functions take.
        const HFILE plain = static_cast<HFILE>(reinterpret_cast<INT_PTR>(handle));
        // A written file is a plain one; LZInit reads a compressed one's header.
        file = create ? plain : LZInit(plain);
        // LZInit reports failure with a negative code. The handle is closed here because the
        // destructor skips negative values.
        if (file < 0) CloseHandle(handle);
    }
    LzFile(const LzFile&) = delete;
    LzFile& operator=(const LzFile&) = delete;
    ~LzFile() {
        if (file >= 0) LZClose(file);
    }
    bool IsOpen() const { return file >= 0; }
    INT Handle() const { return file; }

private:
    INT file = -1;
};

void Warn(InstallDialog& dialog, const char* text, const std::string& caption) {
    ShowMessage(dialog.handle, text, caption.c_str(), NoticeStyle::IconWarning);
}
}  // namespace

int CopyFiles(InstallDialog& dialog) {
    FileSpec list;
    list.SetDirAndName(dialog.source, "PACKING.LST");
    std::unique_ptr<std::FILE, CloseFile> stream(OpenFileStream(list.path.CStr(), "r"));
    if (!stream) {
        ShowMessage(dialog.handle, WithText("Could not open list of files to copy: '%s'", list.path.CStr()), nullptr,
                    NoticeStyle::IconWarning);
        return 0;
    }
    PackingListReader reader(stream.get());
    bool requiredFailed = false;
    bool supportFailed = false;
    for (PackingEntry entry; !requiredFailed && reader.Next(entry);) {
        if (entry.kind == PackingEntry::Kind::Blank) continue;
        bool copied = false;
        if (entry.kind == PackingEntry::Kind::Invalid) {
            Warn(dialog, InvalidEntryMessage(entry).c_str(), dialog.programName.CStr());
        } else if (IsOtherBuild(entry.name, dialog.use32)) {
            continue;
        } else {
            copied = CopyOneFile(dialog, entry.name) != 0;
        }
        if (!copied) (entry.required ? requiredFailed : supportFailed) = true;
    }
    if (supportFailed) {
        ShowMessage(dialog.handle,
                    "Non-fatal error encountered during installation. Some support files were not copied.",
                    dialog.programName.CStr(), NoticeStyle::IconInformation);
    }
    return requiredFailed ? 0 : 1;
}

int CopyOneFile(InstallDialog& dialog, std::string& name) {
    BusyCursor busy(dialog.handle);
    // Built from the listed name before `name` may change, so the compressed file is tried first
    // and the renamed one only when it is missing. The destination and the messages below use the
    // new name.
    std::string source = JoinPath(dialog.source, name);
    if (name.find("._") != std::string::npos) {
        name = InstalledName(name);
        if (!FileExists(source)) source = JoinPath(dialog.source, name);
    }
    const std::string destination = JoinPath(dialog.destination, name);

    // The source is opened first: CREATE_ALWAYS empties an existing destination, which must not
    // happen when there is nothing to copy.
    LzFile from(source, false);
    if (!from.IsOpen()) {
        Warn(dialog, "Problem opening source file!", name);
        return 0;
    }
    LzFile to(destination, true);
    if (!to.IsOpen()) {
        Warn(dialog, "Problem opening destination file!", name);
        return 0;
    }
    // LZCopy returns the number of bytes written or a negative error code, so a result of 0 counts
    // as failed too.
    if (LZCopy(from.Handle(), to.Handle()) <= 0) {
        Warn(dialog, "Problem copying file!", name);
        return 0;
    }
    return 1;
}
