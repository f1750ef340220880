#pragma once
// Everything one undo step puts back: the tape's lines with the list box's
// selection and top line, the entry line, the engine's calculation with the
// Inv and Hyp switches its clear key resets, and the tape file's name and
// flags with the number of saves they date from.
#include <string>

#include "engine/Syntax.h"
#include "entry/NumberField.h"
#include "entry/TrigBar.h"
#include "tape/Tape.h"

class DocumentState {
public:
    // The document as it is now; nothing is changed (an in-place edit that
    // is running is neither taken nor ended).
    static DocumentState Capture(const Tape& tape, const Syntax& engine, const NumberField& entry,
                                 const TrigBar& trig);
    // True when the tape now holds other lines than this state: a change
    // that is worth a step. A new file name alone is none (Save As).
    bool DiffersFrom(const Tape& tape) const;
    // True when the tape's file name is not this state's.
    bool NamedOtherwise(const Tape& tape) const;

    Tape::Snapshot tape;
    NumberField::Snapshot entry;
    Syntax::Snapshot engine;
    bool inverse = false;
    bool hyperbolic = false;
    // The tape file's FileSpec fields.
    std::string path;
    std::string directory;
    std::string title;
    int foreign = 0;
    int modified = 0;
    // Tape::SaveCount() when the state was taken.
    unsigned saveCount = 0;
};
