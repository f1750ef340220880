/*
 * Keeps two stacks of document states, newest at the back, and moves steps between them. A step
 * holds the state on the far side of its change, so one swap serves both directions.
 */
#include "engine/UndoHistory.h"

#include <utility>

namespace {
std::string ItemText(const char* verb, const char* label, const char* key) {
    std::string text = verb;
    if (label) text.append(" ").append(label);
    return text.append("\t").append(key);
}
}  // namespace

void UndoHistory::Record(const char* label, DocumentState before, bool renames) {
    // The undone steps led on from a document that this change has replaced.
    redo.clear();
    if (undo.size() >= Capacity) undo.erase(undo.begin());
    undo.push_back(Step{label, renames, std::move(before)});
}

bool UndoHistory::Move(std::vector<Step>& from, std::vector<Step>& to, DocumentState& document, bool& renames) {
    if (from.empty()) return false;
    Step step = std::move(from.back());
    from.pop_back();
    // The caller receives the stored state while the step keeps the present one, ready for the way
    // back.
    std::swap(step.document, document);
    renames = step.renames;
    to.push_back(std::move(step));
    return true;
}

bool UndoHistory::Undo(DocumentState& document, bool& renames) { return Move(undo, redo, document, renames); }

bool UndoHistory::Redo(DocumentState& document, bool& renames) { return Move(redo, undo, document, renames); }

std::string UndoHistory::UndoItemText() const { return ItemText("&Undo", UndoLabel(), "Ctrl+Z"); }

std::string UndoHistory::RedoItemText() const { return ItemText("&Redo", RedoLabel(), "Ctrl+Y"); }
