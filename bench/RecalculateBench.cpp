// The engine's two hot paths: replaying a full tape after an edit, and
// keystrokes arriving one by one. The engine is wired to in-memory stand-ins
// for the tape's list box, the entry control and the panels, so the figures
// are the core's own work.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
// Key sequences that fill a tape with the kinds of line each syntax records.
template <class SyntaxType>
struct Workload;

template <>
struct Workload<CalculatorSyntax> {
    static constexpr std::uint16_t id = SyntaxIds::Calculator;
    static constexpr const char* keys = "1234.5+67.25x3=";  // 5 lines with the separator
};
template <>
struct Workload<AddingMachineSyntax> {
    static constexpr std::uint16_t id = SyntaxIds::AddingMachine;
    static constexpr const char* keys = "200x5%+";  // 5 lines with the separator
};
template <>
struct Workload<RpnSyntax> {
    static constexpr std::uint16_t id = SyntaxIds::Rpn;
    // The calculator's calculation in RPN, its result printed as a subtotal
    // line where the calculator prints its total, and the blank line after
    // it: the same 5 lines with the same numbers. A replay computes 4 of them
    // (the subtotal is worked out again) against the calculator's 3 (its
    // total line is only rewritten with the value the '=' computed).
    static constexpr const char* keys = "1234.5=67.25+3xs\n";
};

// A full tape of 300 lines, then the whole tape replayed from its first line
// (no break line, so the replay runs to the end and its state goes on).
template <class SyntaxType>
void BM_RecalculateFullTape(benchmark::State& state) {
    EngineRig<SyntaxType> rig(Workload<SyntaxType>::id);
    while (rig.tape.Count() < TapeCapacity) rig.Keys(Workload<SyntaxType>::keys);
    for (auto _ : state) {
        rig.tape.SeekFirst();
        rig.engine->Recalculate();
        rig.control.shown.clear();
        rig.control.redraws.clear();
        rig.tape.box.log.clear();
    }
    state.counters["lines"] = rig.tape.Count();
    // Lines the replay works out again: all but blank lines and totals,
    // which are only rewritten with the value their '=' computed.
    int computed = 0;
    for (const auto& line : rig.tape.Lines()) computed += line->op != TapeOpBlank && line->op != 'T';
    state.counters["computed"] = computed;
    if (Workload<SyntaxType>::id == SyntaxIds::Rpn) state.SetLabel("goal: within 1.0 x the other two syntaxes");
}
BENCHMARK_TEMPLATE(BM_RecalculateFullTape, CalculatorSyntax);
BENCHMARK_TEMPLATE(BM_RecalculateFullTape, AddingMachineSyntax);
BENCHMARK_TEMPLATE(BM_RecalculateFullTape, RpnSyntax);

// 300 keystrokes of typed numbers and operators into a tape that is already
// full, so every recorded line also drops the oldest one.
template <class SyntaxType>
void BM_Input300Keystrokes(benchmark::State& state) {
    EngineRig<SyntaxType> rig(Workload<SyntaxType>::id);
    std::string keys;
    while (keys.size() < 300) keys += Workload<SyntaxType>::keys;
    keys.resize(300);
    while (rig.tape.Count() < TapeCapacity) rig.Keys(Workload<SyntaxType>::keys);
    for (auto _ : state) {
        for (char key : keys) rig.engine->Input(static_cast<unsigned char>(key));
        // The recording fakes keep what they saw; forget it between rounds.
        rig.control.shown.clear();
        rig.tape.box.log.clear();
    }
    state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK_TEMPLATE(BM_Input300Keystrokes, CalculatorSyntax);
BENCHMARK_TEMPLATE(BM_Input300Keystrokes, AddingMachineSyntax);
BENCHMARK_TEMPLATE(BM_Input300Keystrokes, RpnSyntax);
}  // namespace
