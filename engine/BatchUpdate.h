#pragma once
// One window update for a batch of entries: while the outermost BatchUpdate
// lives, the tape changes in its model only (Tape::BeginBatch), the entry line
// keeps the texts it is given to itself, and the wait cursor shows over the
// main window. When it ends, the tape's list box and the entry line catch up
// once. Inner ones (a recalculation inside a paste) change nothing.
#include "tape/WaitCursor.h"

class NumberField;
class Tape;

class BatchUpdate {
public:
    BatchUpdate(Tape& tape, NumberField& entry);
    ~BatchUpdate();
    BatchUpdate(const BatchUpdate&) = delete;
    BatchUpdate& operator=(const BatchUpdate&) = delete;

private:
    Tape& tape;
    NumberField& entry;
    bool outermost;

};
