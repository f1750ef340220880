#include "engine/BatchUpdate.h"

#include "engine/SyntaxGlobals.h"
#include "entry/NumberField.h"
#include "tape/Tape.h"

BatchUpdate::BatchUpdate(Tape& tape, NumberField& entry, bool showWaitCursor)
    : tape(tape), entry(entry), outermost(!tape.InBatch()) {
    if (outermost) notice.emplace();
    if (showWaitCursor) wait.emplace(MainWindowRef);
    tape.BeginBatch();
    if (outermost) entry.SetRedraw(false);
}

// The entry line first: the tape's repaint is the last thing drawn, and the
// wait cursor goes once both are up to date.
BatchUpdate::~BatchUpdate() {
    if (outermost) entry.SetRedraw(true);
    tape.EndBatch();
}
