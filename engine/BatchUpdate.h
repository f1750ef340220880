#pragma once
// One window update, and at most one report, for a batch of entries: while
// the outermost BatchUpdate lives, the tape changes in its model only
// (Tape::BeginBatch) and the entry line keeps the texts it is given to
// itself; when it ends, the tape's list box and the entry line catch up once.
// Meanwhile it reports through a BatchNotice: its first box only. Inner ones
// (a recalculation inside a paste) change nothing.
#include <optional>

#include "engine/BatchNotice.h"
#include "tape/WaitCursor.h"

class NumberField;
class Tape;

class BatchUpdate {
public:
    // Batches that can run long (pastes, imports, reuses) show the wait
    // cursor over the main window meanwhile; a recalculation, which replays
    // at most one tape, passes false.
    BatchUpdate(Tape& tape, NumberField& entry, bool showWaitCursor);
    ~BatchUpdate();
    BatchUpdate(const BatchUpdate&) = delete;
    BatchUpdate& operator=(const BatchUpdate&) = delete;

private:
    std::optional<WaitCursorScope> wait;
    std::optional<BatchNotice> notice;
    Tape& tape;
    NumberField& entry;
    bool outermost;
};
