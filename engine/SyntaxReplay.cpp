// More of Syntax (engine/Syntax.h), kept apart from Syntax.cpp for its length.
// Feeding tape lines through the engine again: recalculation of a segment,
// Reuse Number and Reuse Lines, and the default entry of pasted numbers.
#include <vector>

#include "base/SyntaxGlobals.h"
#include "engine/BatchUpdate.h"
#include "engine/Syntax.h"
#include "entry/NumberField.h"
#include "framework/Notice.h"
#include "numbers/NumberGlobals.h"
#include "tape/Tape.h"

namespace {
// The units override in force: the code new Numbers take, whether the entry
// returns to Units at the next result, and the entry's format. A replay runs
// through the engine's own override handling, so a restored live calculation
// gets back the override it had.
struct UnitsOverride {
    UnitsCode pending;
    bool restore;
    UnitsCode entryCode;
};
}  // namespace

bool Syntax::EnterText(std::uint16_t source, double x, const char* text) {
    std::uint16_t op = '+';
    if (text && *text) op = *text == '*' ? 'x' : static_cast<unsigned char>(*text);
    if (inserting) return tape.Insert(std::make_unique<TapeLine>(x, op, 0, ' '));
    if (source == EntrySource::Paste) return ReplayLine(nullptr, x, op);
    if (source == EntrySource::PasteNumbers) PrintLine(x, op, 0, ' ');
    return true;
}

bool Syntax::ReplayLine(TapeLine* line, double x, std::uint16_t code) {
    if (line) code = line->op;
    switch (code) {
    case TapeOpBlank:
        PrintLine(0.0, TapeOpBlank, 0, ' ');
        return true;
    case 's':
    case 'S': {
        const bool result = Input('s');
        if (replaying && line) line->value.Set(EntryValue());
        return result;
    }
    case 'T':
        // The total is rewritten, not computed: the key that ended the
        // calculation has computed it.
        if (replaying && line) line->value.Set(EntryValue());
        return true;
    default:
        if (line)
            RecallReplayed(line);
        else
            ShowResult(x, EntryState::Result);
        return Input(code);
    }
}

void Syntax::RecallLine(const TapeLine* line) {
    if (!line) return;
    const UnitsCode family = line->value.Family();
    if (family != entry.number.Family()) ForceUnits(family == UnitFamily(Units) ? Units : line->value.Code());
    const double v = line->value.ValueIn(Units);
    state->resultShown = false;
    if (replaying)
        state->displayValue = v;
    else
        entry.SetValue(v, 1);
    state->entryState = EntryState::Result;
}

// The value shown is where the replay has arrived; the state stays as the
// keys before left it, as it was when the line was recorded.
void Syntax::RecallReplayed(TapeLine* line) {
    if (replaying && line->carried)
        line->value.Set(EntryValue());
    else
        RecallLine(line);
}

std::unique_ptr<CalcState> Syntax::SwapState(std::unique_ptr<CalcState> other) {
    if (!other) return nullptr;
    state->displayValue = entry.GetValue();
    state.swap(other);
    entry.SetValue(state->displayValue, 1);
    return other;
}

// A request that arrives while a replay runs (from a message box's modal
// loop, which goes on handling the window's messages) waits until that replay
// is over: run inside it, it would end the replay mode under the running one,
// whose walk would then record every line it replays as a new line at the
// end of the tape, and walk on to it, without end.
void Syntax::Recalculate() {
    if (replaying) {
        recalculateAgain = true;
        return;
    }
    do {
        recalculateAgain = false;
        ReplaySegment();
    } while (recalculateAgain);
}

// Replay changes no line but calculated values: while `replaying` is set the
// engine appends and inserts nothing, so the walk over the tape stays valid.
void Syntax::ReplaySegment() {
    tape.EndLineEdit(true, false);
    TapeLine* line = tape.SeekSegmentStart();

    BatchUpdate batch(tape, entry, false);
    replaying = true;
    const UnitsOverride live{PendingUnits, restoreUnits, entry.number.Code()};
    std::unique_ptr<CalcState> saved = SwapState(NewState());
    ShowResult(0.0, EntryState::Operator);
    lastReplayedOp = 0;

    bool endedAtBreak = false;
    for (; line; line = tape.SeekNext()) {
        const bool isBreak = line->op == TapeOpBreak;
        ReplayLine(line, 0.0, 0);
        if (isBreak) {
            endedAtBreak = true;
            break;
        }
    }
    replaying = false;

    if (endedAtBreak) {
        SwapState(std::move(saved));
        PendingUnits = live.pending;
        restoreUnits = live.restore;
        entry.number.SetFormat(live.entryCode);
    }
    entry.SetValue(state->displayValue, 1);
}

void Syntax::Continue() {
    ClearAll();
    if (tape.Count() == 0) return;
    tape.SeekLine(tape.Lines().back().get());
    Recalculate();
}

// The selected lines are copied first: re-entering them appends lines, and a
// full tape drops its oldest ones, which may be among them.
void Syntax::ReuseLines() {
    std::vector<TapeLine*> selected;
    if (tape.SelectedLines(selected) == 0) {
        CurrentNotice().Show(MainWindowRef, EngineMessage::NoLines, "Reminder", NoticeStyle::IconInformation);
        return;
    }
    if (reusing) {
        CurrentNotice().Beep();
        return;
    }
    std::vector<TapeLine> copies;
    copies.reserve(selected.size());
    for (const TapeLine* line : selected) copies.push_back(*line);

    BatchUpdate batch(tape, entry, true);
    reusing = true;
    lastReplayedOp = 0;
    for (TapeLine& line : copies) ReplayLine(&line, 0.0, 0);
    reusing = false;
}
