#pragma once
// Turns user actions into undo steps. Every place where an action enters the
// program opens a Step for as long as it runs (the main window's commands,
// a financial result recorded on the tape); the document is taken as it was
// when the action began, and when the action has changed the tape's lines,
// that is one step in the history (with the file name, when the action gave
// the tape another one, as Open and New do). Nothing else counts:
// saving, settings, selecting and typing into the entry line are no steps.
//
// An in-place edit of a tape line runs across actions: it begins with one
// command and is taken by a later one (or by the list box drawing the
// line). The document taken when the edit began stands for the whole edit,
// so the step puts back the line as it was before it was edited.
#include <optional>

#include "engine/DocumentState.h"
#include "engine/UndoHistory.h"
#include "engine/UndoHost.h"

class UndoRecorder {
public:
    // The names of the steps, as the Edit menu shows them after "Undo".
    struct Label {
        static constexpr const char* Entry = "Entry";
        static constexpr const char* Edit = "Edit";
        static constexpr const char* Note = "Note";
        static constexpr const char* InsertLine = "Insert Line";
        static constexpr const char* Delete = "Delete";
        static constexpr const char* Cut = "Cut";
        static constexpr const char* MakeBreak = "Make Break";
        static constexpr const char* Paste = "Paste";
        static constexpr const char* Reuse = "Reuse";
        static constexpr const char* Record = "Record";
        static constexpr const char* New = "New";
        static constexpr const char* Clear = "Clear";
        static constexpr const char* Open = "Open";
    };

    // One user action while it runs. Steps nest: only the outermost one
    // takes the document and records, under the first label given from the
    // outside in (none: an in-place edit taken along the way, recorded as
    // Note when it edited a note, else as Edit). A null recorder records
    // nothing.
    class Step {
    public:
        Step(UndoRecorder* recorder, const char* label);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        UndoRecorder* recorder;
    };

    UndoRecorder(Tape& tape, NumberField& entry, TrigBar& trig, UndoHost& host);

    // Puts the document back as it was before the newest step (after the
    // newest undone step), switching back to the syntax it was in. The
    // changed flag put back is the one the state had when it was taken since
    // the last save; a state from before the last save counts as changed, as
    // undoing or redoing past a save changes the saved tape. False, with
    // nothing changed, when there is no such step or an action is still
    // running.
    bool Undo();
    bool Redo();

    const UndoHistory& History() const { return history; }

private:
    void Begin(const char* label);
    void End();
    DocumentState Capture() const;
    void Apply(const DocumentState& state, bool renames);

    Tape& tape;
    NumberField& entry;
    TrigBar& trig;
    UndoHost& host;
    UndoHistory history;
    int depth = 0;
    const char* label = nullptr;
    // The document when the running action began, or when the in-place edit
    // that is still open began.
    std::optional<DocumentState> before;
};

// The program's recorder, installed by the main window; null (nothing is
// recorded) until then and wherever none is installed.
extern UndoRecorder* ActiveUndoRecorder;
