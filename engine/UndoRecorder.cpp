/*
 * Brackets each user action between Begin and End, compares the tape with the state captured at
 * the start, and records a step if it differs. Undo and Redo exchange the present state with the
 * history's, then Apply writes the result into the tape, entry, engine and trig bar.
 */
#include "engine/UndoRecorder.h"

#include <utility>

#include "base/SyntaxGlobals.h"

UndoRecorder* ActiveUndoRecorder = nullptr;

UndoRecorder::Step::Step(UndoRecorder* recorder, const char* label) : recorder(recorder) {
    if (recorder) recorder->Begin(label);
}

UndoRecorder::Step::~Step() {
    if (recorder) recorder->End();
}

UndoRecorder::UndoRecorder(Tape& tape, NumberField& entry, TrigBar& trig, UndoHost& host)
    : tape(tape), entry(entry), trig(trig), host(host) {}

DocumentState UndoRecorder::Capture() const { return DocumentState::Capture(tape, host.Engine(), entry, trig); }

void UndoRecorder::Begin(const char* stepLabel) {
    if (depth++ > 0) {
        if (!label) label = stepLabel;
        return;
    }
    label = stepLabel;
    // A state kept from an in-place edit that is still open is not overwritten, so the step
    // reaches back to before the edit.
    if (!before) before = Capture();
}

void UndoRecorder::End() {
    if (--depth > 0) return;
    if (before->DiffersFrom(tape)) {
        const bool renames = before->NamedOtherwise(tape);
        const char* edit = tape.LastEditKind() == LineEditor::NoteKind ? Label::Note : Label::Edit;
        history.Record(label ? label : edit, std::move(*before), renames);
        // Moving the state out leaves the optional engaged; without the reset, an edit still open
        // would keep the emptied state below instead of capturing a new one.
        before.reset();
        host.HistoryChanged();
    }
    // An edit that is still open keeps what it began from; once it has
    // been taken, the next action starts afresh.
    if (!tape.EditingLine())
        before.reset();
    else if (!before)
        before = Capture();
    label = nullptr;
}

bool UndoRecorder::Undo() {
    // Refused while an action runs, because Apply clears the state that the action's End still has
    // to compare with.
    if (depth > 0 || history.UndoCount() == 0) return false;
    DocumentState state = Capture();
    bool renames = false;
    if (!history.Undo(state, renames)) return false;
    Apply(state, renames);
    return true;
}

bool UndoRecorder::Redo() {
    if (depth > 0 || history.RedoCount() == 0) return false;
    DocumentState state = Capture();
    bool renames = false;
    if (!history.Redo(state, renames)) return false;
    Apply(state, renames);
    return true;
}

// The syntax first: making its engine shows 0 on the entry line, which the
// state's entry then replaces.
void UndoRecorder::Apply(const DocumentState& state, bool renames) {
    // A state kept for an open edit belongs to the document being replaced; the next action
    // captures afresh.
    before.reset();
    if (state.engine.syntaxId != 0 && state.engine.syntaxId != SyntaxId) host.SelectSyntax(state.engine.syntaxId);
    tape.Restore(state.tape);
    FileSpec& file = tape.file;
    if (renames) {
        file.path.Assign(state.path.c_str());
        file.directory.Assign(state.directory.c_str());
        file.title.Assign(state.title.c_str());
        file.foreign = state.foreign;
    }
    file.modified = state.saveCount == tape.SaveCount() ? state.modified : 1;
    entry.Restore(state.entry);
    host.Engine().Restore(state.engine);
    if (trig.Inverse() != state.inverse) trig.Command(TrigId::Inv);
    if (trig.Hyperbolic() != state.hyperbolic) trig.Command(TrigId::Hyp);
    host.HistoryChanged();
}
