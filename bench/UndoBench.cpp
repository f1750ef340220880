// What undo costs on a full tape: the document every command takes before it
// runs (and compares after it), and one step undone and redone.
#include <benchmark/benchmark.h>

#include "engine/CalculatorSyntax.h"
#include "engine/UndoRecorder.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
// The calculator's engine with a recorder, as the main window has it.
class RecordedRig final : public UndoHost {
public:
    RecordedRig() : rig(SyntaxIds::Calculator), recorder(rig.tape, rig.entry, rig.trig, *this) {
        while (rig.tape.Count() < TapeCapacity) rig.Keys("1234.5+67.25x3=");
    }
    Syntax& Engine() override { return *rig.engine; }
    void SelectSyntax(std::uint16_t) override {}
    void HistoryChanged() override {}
    // The recording fakes keep what they saw; forget it between rounds.
    void Forget() {
        rig.control.shown.clear();
        rig.tape.box.log.clear();
    }

    EngineRig<CalculatorSyntax> rig;
    UndoRecorder recorder;
};

// A keystroke that records no line: the whole price of the step around it.
void BM_StepAroundAKeystrokeOnAFullTape(benchmark::State& state) {
    RecordedRig rig;
    for (auto _ : state) {
        const UndoRecorder::Step step(&rig.recorder, UndoRecorder::Label::Entry);
        rig.rig.engine->Input('7');
        rig.Forget();
    }
}
BENCHMARK(BM_StepAroundAKeystrokeOnAFullTape);

void BM_UndoAndRedoOnAFullTape(benchmark::State& state) {
    RecordedRig rig;
    {
        const UndoRecorder::Step step(&rig.recorder, UndoRecorder::Label::Entry);
        rig.rig.engine->Input('+');
    }
    for (auto _ : state) {
        rig.recorder.Undo();
        rig.recorder.Redo();
        rig.Forget();
    }
    state.counters["lines"] = rig.rig.tape.Count();
}
BENCHMARK(BM_UndoAndRedoOnAFullTape);
}  // namespace
