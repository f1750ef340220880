#pragma once
// The steps that Undo and Redo walk: each is one change of the document,
// with the name the Edit menu gives it and the document as it was on the
// other side of the change. At most Capacity steps are kept for undoing;
// each holds one copy of a tape of at most 300 lines, so neither time nor
// memory grows with how long the tape has been worked on.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/DocumentState.h"

class UndoHistory {
public:
    static constexpr std::size_t Capacity = 100;

    // Records a change named `label` (a text that outlives the history) with
    // the document before it; `renames`: the change gave the tape another
    // file name. Every redo step is dropped; beyond Capacity the oldest step
    // goes.
    void Record(const char* label, DocumentState before, bool renames);
    // Undo: `document` holds the document as it is; it is swapped with the
    // newest step's, and that step, now holding the present, becomes the
    // newest redo step. `renames` is set to the step's flag. False, with
    // nothing changed, when there is nothing to undo.
    bool Undo(DocumentState& document, bool& renames);
    // The same the other way, from the newest redo step.
    bool Redo(DocumentState& document, bool& renames);

    std::size_t UndoCount() const { return undo.size(); }
    std::size_t RedoCount() const { return redo.size(); }
    // The name of the step Undo (Redo) would take, or null for none.
    const char* UndoLabel() const { return undo.empty() ? nullptr : undo.back().label; }
    const char* RedoLabel() const { return redo.empty() ? nullptr : redo.back().label; }
    // The Edit menu's items: "&Undo Delete\tCtrl+Z", or "&Undo\tCtrl+Z" with
    // nothing to undo; "&Redo Delete\tCtrl+Y" or "&Redo\tCtrl+Y".
    std::string UndoItemText() const;
    std::string RedoItemText() const;

private:
    struct Step {
        const char* label;
        bool renames;
        DocumentState document;
    };
    static bool Move(std::vector<Step>& from, std::vector<Step>& to, DocumentState& document, bool& renames);

    // Oldest first; kept in vectors of at most Capacity steps, so dropping
    // the oldest moves at most that many.
    std::vector<Step> undo;
    std::vector<Step> redo;
};
