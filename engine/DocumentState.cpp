/*
 * Gathers an undo step's state by asking the tape, engine and entry line for their snapshots and
 * copying the switches and file fields beside them. Two comparisons then set a stored state
 * against the live tape.
 */
#include "engine/DocumentState.h"

DocumentState DocumentState::Capture(const Tape& tape, const Syntax& engine, const NumberField& entry,
                                     const TrigBar& trig) {
    DocumentState state;
    state.tape = tape.TakeSnapshot();
    state.entry = entry.TakeSnapshot();
    state.engine = engine.TakeSnapshot();
    state.inverse = trig.Inverse();
    state.hyperbolic = trig.Hyperbolic();
    const FileSpec& file = tape.file;
    state.path = file.path.CStr();
    state.directory = file.directory.CStr();
    state.title = file.title.CStr();
    state.foreign = file.foreign;
    state.modified = file.modified;
    state.saveCount = tape.SaveCount();
    return state;
}

bool DocumentState::DiffersFrom(const Tape& tape) const { return !tape.HoldsLines(this->tape); }

// Compares the text of the paths, so a difference in case alone counts.
bool DocumentState::NamedOtherwise(const Tape& tape) const { return path != tape.file.path.CStr(); }
