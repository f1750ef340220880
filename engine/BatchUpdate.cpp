#include "engine/BatchUpdate.h"

#include "engine/SyntaxGlobals.h"
#include "entry/NumberField.h"
#include "tape/Tape.h"

namespace {
// The BatchUpdates alive, and whether the batch they make has reported.
int depth = 0;
bool reported = false;
}  // namespace

BatchUpdate::BatchUpdate(Tape& tape, NumberField& entry, bool showWaitCursor)
    : tape(tape), entry(entry), outermost(!tape.InBatch()) {
    if (depth++ == 0) reported = false;
    if (showWaitCursor) wait.emplace(MainWindowRef);
    tape.BeginBatch();
    if (outermost) entry.SetRedraw(false);
}

// The entry line first: the tape's repaint is the last thing drawn, and the
// wait cursor goes once both are up to date.
BatchUpdate::~BatchUpdate() {
    if (outermost) entry.SetRedraw(true);
    tape.EndBatch();
    --depth;
}

bool BatchUpdate::MayReport() {
    if (depth == 0) return true;
    if (reported) return false;
    reported = true;
    return true;
}
