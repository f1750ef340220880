// Opening the largest text file the import takes (999,999 bytes, about
// 100,000 numbers with operators): the file is read, every number goes
// through the syntax as if typed, and the full 300-line tape rolls over with
// every line recorded. The engine is wired to the in-memory entry control and
// panels of the unit tests, and its tape to either the tests' recording list
// box (which logs every call as a text) or a list box that only keeps its
// items, as the real one does: the second figure is the core's own work.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "framework/AppContext.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
constexpr std::size_t ForeignFileSize = 999999;

// Lines such as "1234.56 +": numbers of one to four integer digits with two
// decimals, each with an operator after it, and an empty line now and then.
// `numbers` is set to how many there are.
std::string NumbersText(unsigned& numbers) {
    static const char* const operators[] = {"+", "+", "-", "x", "=", "/", "=", "+", "s", "-"};
    std::string text;
    char line[32];
    for (numbers = 0;; ++numbers) {
        const double value = (numbers * 7919u % 999999u + 1) / 100.0;
        int length = std::snprintf(line, sizeof line, "%.2f %s\n", value, operators[numbers % 10]);
        if (numbers % 50 == 49) line[length++] = '\n';
        if (text.size() + length > ForeignFileSize) break;
        text.append(line, length);
    }
    text.resize(ForeignFileSize, ' ');
    return text;
}

// The text file, written once per process into a temporary folder.
class ForeignFile {
public:
    ForeignFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellix-bench-XXXXXX").string();
        directory = mkdtemp(&pattern[0]);
        path = directory + "/numbers.txt";
        std::ofstream(path, std::ios::binary) << NumbersText(numbers);
    }
    ~ForeignFile() { std::filesystem::remove_all(directory); }

    std::string directory;
    std::string path;
    unsigned numbers = 0;
};

const ForeignFile& TheForeignFile() {
    static const ForeignFile file;
    return file;
}

// A list box that keeps its items and nothing else.
class PlainListBox : public TapeListBox {
public:
    void AddItem(LineId line) override { items.push_back(line); }
    void InsertItem(int index, LineId line) override { items.insert(items.begin() + index, line); }
    void DeleteItem(int index) override { items.erase(items.begin() + index); }
    void ResetContent() override { items.clear(); }
    int Count() const override { return static_cast<int>(items.size()); }
    int SelectedCount() const override { return 0; }
    int SelectedItems(int*, int) const override { return 0; }
    LineId ItemData(int index) const override {
        return index >= 0 && index < Count() ? items[static_cast<std::size_t>(index)] : 0;
    }
    void SetSelected(bool, int) override {}
    void SetTopIndex(int index) override { top = index; }
    int TopIndex() const override { return top; }
    int CaretIndex() const override { return 0; }
    void SetCaretIndex(int) override {}
    void ScrollToTop() override { top = 0; }
    void SetRedraw(bool) override {}
    void Repaint() override {}
    void Focus() override {}
    WindowRef Window() const override { return 0x160; }

private:
    std::deque<LineId> items;
    int top = 0;
};

template <class SyntaxType>
struct SyntaxOf;
template <>
struct SyntaxOf<CalculatorSyntax> {
    static constexpr std::uint16_t id = SyntaxIds::Calculator;
};
template <>
struct SyntaxOf<AddingMachineSyntax> {
    static constexpr std::uint16_t id = SyntaxIds::AddingMachine;
};
template <>
struct SyntaxOf<RpnSyntax> {
    static constexpr std::uint16_t id = SyntaxIds::Rpn;
};

template <class SyntaxType>
void ImportRounds(benchmark::State& state, EngineRig<SyntaxType>& rig) {
    AppContext::AppName = "Pellix";
    const ForeignFile& file = TheForeignFile();
    rig.tape.exitStyle = 1;  // the previous round's tape is dropped without asking
    for (auto _ : state) {
        if (!rig.engine->ImportFile(file.path.c_str())) state.SkipWithError("the file was not imported");
        state.PauseTiming();
        // The recording fakes keep what they saw; forget it between rounds.
        rig.control.shown.clear();
        rig.control.redraws.clear();
        rig.tape.box.log.clear();
        rig.host.selectionFlags.clear();
        state.ResumeTiming();
    }
    state.counters["numbers"] = file.numbers;
    state.counters["lines"] = rig.tape.Count();
    state.counters["boxes"] = static_cast<double>(rig.notice.boxes.size());
    state.SetLabel("goal: 30 ms");
}

template <class SyntaxType>
void BM_ImportForeignFile(benchmark::State& state) {
    EngineRig<SyntaxType> rig(SyntaxOf<SyntaxType>::id);
    ImportRounds(state, rig);
}

template <class SyntaxType>
void BM_ImportForeignFilePlainListBox(benchmark::State& state) {
    EngineRig<SyntaxType> rig(SyntaxOf<SyntaxType>::id);
    PlainListBox plain;
    rig.tape.AttachListBox(&plain);
    ImportRounds(state, rig);
}

#define IMPORT_BENCHMARK(function, syntax) \
    BENCHMARK_TEMPLATE(function, syntax)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
IMPORT_BENCHMARK(BM_ImportForeignFile, CalculatorSyntax);
IMPORT_BENCHMARK(BM_ImportForeignFile, AddingMachineSyntax);
IMPORT_BENCHMARK(BM_ImportForeignFile, RpnSyntax);
IMPORT_BENCHMARK(BM_ImportForeignFilePlainListBox, CalculatorSyntax);
IMPORT_BENCHMARK(BM_ImportForeignFilePlainListBox, AddingMachineSyntax);
IMPORT_BENCHMARK(BM_ImportForeignFilePlainListBox, RpnSyntax);
}  // namespace
