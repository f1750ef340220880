#pragma once
// Keeps the tape of this run in a recovery file while the program runs, so
// that a run that ends without closing normally (a crash, a killed process,
// a machine that went down) leaves its tape behind for the next start to
// offer. Each running copy keeps its own file (RecoverySlot) and holds its
// lock for the whole run, so a second copy never takes over, overwrites or
// deletes the first one's file. The bytes come from RecoveryImage.
#include <optional>
#include <string>

#include "framework/Notice.h"
#include "framework/RecoveryHost.h"
#include "framework/RecoverySlot.h"
#include "tape/RecoveryImage.h"

class CrashRecovery {
public:
    explicit CrashRecovery(RecoveryHost& host) : host(host) {}
    CrashRecovery(const CrashRecovery&) = delete;
    CrashRecovery& operator=(const CrashRecovery&) = delete;

    // Takes the first copy's slot whose lock no running copy holds. False,
    // and nothing is kept this run, when every slot is taken or the system
    // offers no folder (which the first Keep of a tape then says, once).
    bool Claim();

    // What the start-up found in the claimed slot.
    enum class Found {
        Nothing,   // no file: the last run that had this slot closed normally
        Restored,  // the user chose to restore it: `out` holds the tape
        Declined,  // the user chose not to: the file is gone
        Damaged,   // it could not be read: said so, and the file is put aside
    };
    // After Claim, once at start-up: a file that a run left behind is offered
    // with a question (Yes restores, No removes it); a damaged or unreadable
    // one is reported and put aside, so that nothing in it is lost. A
    // temporary file that a crash cut short is removed.
    Found Offer(WindowRef owner, RecoveredTape& out);

    // Keeps `image` (RecoveryImage::Make) as the slot's file when it differs
    // from what the file holds: written to the temporary file and moved over
    // the old one in one step. An empty image removes the file. A file that
    // cannot be written is tried again at the next change; when that fails
    // at three changes in a row (a reader that held the old file for a moment
    // is no reason to alarm anyone), it says so, once per run. Without a
    // claimed slot nothing is written; when that is for want of a folder, the
    // first tape to keep says so, once per run.
    void Keep(const std::string& image, WindowRef owner);

    // The program closed normally: the slot's files go.
    void End();

    // The file this run keeps its tape in; empty without a claimed slot.
    std::string File() const { return slot ? slot->file : std::string(); }

private:
    bool Write(const std::string& image);
    void PutAside(WindowRef owner);

    RecoveryHost& host;
    std::optional<RecoverySlot> slot;
    // What the slot's file holds, while `keptKnown`; empty: no file.
    std::string kept;
    bool keptKnown = true;
    int failuresInARow = 0;
    bool warned = false;
    // Claim found no folder for the recovery files.
    bool noFolder = false;
};
