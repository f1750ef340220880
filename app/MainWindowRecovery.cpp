// More of MainWindow (app/MainWindow.h), kept apart from MainWindow.cpp for its length.
// The main window's part in crash recovery: the start-up offer of a tape that
// a run left behind, and the checkpoint that keeps the tape after a change.
#include "app/MainWindow.h"

#include "app/CrashRecovery.h"
#include "base/SyntaxGlobals.h"
#include "framework/Notice.h"
#include "tape/TapeTrailer.h"

void MainWindow::StartRecovery(CrashRecovery& keeper) {
    recovery = &keeper;
    if (!recovery->Claim()) return;
    RecoveredTape restored;
    if (recovery->Offer(MainWindowRef, restored) == CrashRecovery::Found::Restored) Restore(restored);
}

// As a loaded tape file does, the restored tape continues in the syntax it was
// made in; the entry then shows what it showed when the run ended.
void MainWindow::Restore(RecoveredTape& restored) {
    tape.Clear(true);
    tape.LoadLines(restored.lines);
    FileSpec& file = tape.file;
    file.Clear();
    if (!restored.path.empty()) file.SetPath(restored.path.c_str());
    file.modified = restored.modified;
    file.foreign = restored.foreign;
    AdoptSyntax(restored.syntaxId);
    engine->Continue();
    entryLine.Field().SetValue(restored.entry.value.Value(), 1);
    if (!restored.trailerWhole)
        CurrentNotice().Show(MainWindowRef, TapeTrailer::DamagedMessage, nullptr, NoticeStyle::IconWarning);
}

// Posted, so that it runs when the command that changed the tape, with every
// command it sent on, has returned, and before the next key is read.
void MainWindow::RequestCheckpoint() {
    if (!recovery || checkpointPending) return;
    checkpointPending = PostMessageA(handle, KeepTapeMessage, 0, 0) != 0;
}

void MainWindow::Checkpoint() {
    checkpointPending = false;
    if (!recovery) return;
    NumberField& entry = entryLine.Field();
    Number shown = entry.number;
    shown.Set(entry.TypedValue());
    recovery->Keep(RecoveryImage::Make(tape.Lines(), shown, tape.file, SyntaxId), MainWindowRef);
}
