/*
 * Guards one recovery file through a run: Claim picks the slot, Offer deals with what an earlier
 * run left in it, Keep replaces its contents as the tape changes, and End deletes it. Without a
 * successful Claim the later calls write nothing. The pair kept and keptKnown mirrors the file on
 * disk, so each path that changes the file must leave the pair matching it or mark it unknown.
 */
#include "app/CrashRecovery.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/AppContext.h"
#include "framework/FileSystem.h"

namespace {
const char RestoreQuestion[] = "Pellix did not close normally. Restore the tape you were working on?";
const char DamagedMessage[] =
    "The tape that Pellix kept when it last did not close normally is damaged and cannot be restored.  The file "
    "is kept as '%s'.  Pellix starts with an empty tape.";
const char CannotKeepMessage[] =
    "Pellix cannot keep a copy of the tape in '%s'.  Should it not close normally, the tape's changes since the "
    "last save are lost.";

const char NoFolderMessage[] =
    "Pellix cannot make a folder to keep a copy of the tape in.  Should it not close normally, the tape's "
    "changes since the last save are lost.";

constexpr int FailuresBeforeWarning = 3;

struct FileCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, FileCloser>;

void ShowAbout(WindowRef owner, const char* format, const std::string& path, unsigned style) {
    // The path replaces the two characters of %s, so the size is enough: a format of 10 and a path
    // of 5 give 16 bytes for 13 characters and the terminator.
    std::vector<char> text(std::strlen(format) + path.size() + 1);
    std::snprintf(text.data(), text.size(), format, path.c_str());
    CurrentNotice().Show(owner, text.data(), AppContext::AppTitle.CStr(), style);
}
}  // namespace

// Tries the slots from copy 1 upwards and stops at the first lock it gets, so with copy 1 in use
// the second program takes copy 2. noFolder tells a missing folder from slots that are all taken,
// because Keep warns only about the former.
bool CrashRecovery::Claim() {
    const std::string folder = host.Folder();
    noFolder = folder.empty();
    if (noFolder) return false;
    for (int copy = 1; copy <= RecoverySlot::Copies; ++copy) {
        RecoverySlot candidate(folder, copy);
        if (!host.Lock(candidate.lock)) continue;
        slot = candidate;
        return true;
    }
    return false;
}

CrashRecovery::Found CrashRecovery::Offer(WindowRef owner, RecoveredTape& out) {
    if (!slot) return Found::Nothing;
    RemoveFile(slot->temporary.c_str());
    // Cleared first so that an older error cannot pass for ENOENT. Only a missing file means a
    // normal end; one that exists but cannot be opened counts as damaged.
    errno = 0;
    Stream in(OpenFileStream(slot->file.c_str(), "rb"));
    if (!in && errno == ENOENT) return Found::Nothing;
    RecoveredTape read;
    if (!in || !RecoveryImage::Read(in.get(), read)) {
        // The stream is closed before PutAside, since Windows can refuse to move a file that is
        // still open.
        in.reset();
        PutAside(owner);
        return Found::Damaged;
    }
    in.reset();
    const int answer = CurrentNotice().Show(owner, RestoreQuestion, AppContext::AppTitle.CStr(),
                                            NoticeStyle::YesNo | NoticeStyle::IconQuestion);
    if (answer != NoticeAnswer::Yes) {
        RemoveFile(slot->file.c_str());
        return Found::Declined;
    }
    out = std::move(read);
    // The file now holds the restored tape, which the next change rewrites.
    keptKnown = false;
    return Found::Restored;
}

void CrashRecovery::PutAside(WindowRef owner) {
    const bool moved = host.MoveReplacing(slot->file, slot->damaged);
    ShowAbout(owner, DamagedMessage, moved ? slot->damaged : slot->file, NoticeStyle::IconWarning);
    if (!moved) keptKnown = false;
}

void CrashRecovery::Keep(const std::string& image, WindowRef owner) {
    if (!slot && noFolder && !warned && !image.empty()) {
        warned = true;
        CurrentNotice().Show(owner, NoFolderMessage, AppContext::AppTitle.CStr(), NoticeStyle::IconWarning);
    }
    // A failed write leaves kept as it was, so the same image is tried again on the next call,
    // while an image already on disk costs no write.
    if (!slot || (keptKnown && image == kept)) return;
    if (image.empty()) {
        RemoveFile(slot->file.c_str());
    } else if (!Write(image) || !host.MoveReplacing(slot->temporary, slot->file)) {
        RemoveFile(slot->temporary.c_str());
        if (++failuresInARow >= FailuresBeforeWarning && !warned) {
            warned = true;
            ShowAbout(owner, CannotKeepMessage, slot->file, NoticeStyle::IconWarning);
        }
        return;
    }
    // Two failures followed by a success start the count afresh; the warning needs three failed
    // writes with no success between them.
    failuresInARow = 0;
    kept = image;
    keptKnown = true;
}

bool CrashRecovery::Write(const std::string& image) {
    Stream out(OpenFileStream(slot->temporary.c_str(), "wb"));
    if (!out) return false;
    const bool whole = std::fwrite(image.data(), 1, image.size(), out.get()) == image.size();
    // Closing flushes the last buffered bytes, so a full disk may show only here. It comes before
    // the test of whole so that the file is closed either way, and release keeps FileCloser from
    // closing it twice.
    return std::fclose(out.release()) == 0 && whole;
}

void CrashRecovery::End() {
    if (!slot) return;
    RemoveFile(slot->file.c_str());
    RemoveFile(slot->temporary.c_str());
    kept.clear();
    keptKnown = true;
}
