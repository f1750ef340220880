#include "engine/BatchUpdate.h"

#include "engine/SyntaxGlobals.h"
#include "entry/NumberField.h"
#include "tape/Tape.h"

BatchUpdate::BatchUpdate(Tape& tape, NumberField& entry)
    : tape(tape), entry(entry), outermost(!tape.InBatch()) {
    tape.BeginBatch();
    if (outermost) entry.SetRedraw(false);
}

// The entry line first: the tape's repaint is the last thing drawn.
BatchUpdate::~BatchUpdate() {
    if (outermost) entry.SetRedraw(true);
    tape.EndBatch();
}
