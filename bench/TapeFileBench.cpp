// Loading and saving a full tape (300 lines, plain and time numbers) as a
// tape file in a temporary folder. The tape is shown in the in-memory list
// box, so loading also fills it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/AppContext.h"
#include "numbers/NumberGlobals.h"
#include "tests/unit/fakes/RecordingNotice.h"
#include "tests/unit/fakes/RecordingSettings.h"
#include "tests/unit/fakes/RecordingTapeHost.h"
#include "tests/unit/fakes/TestTape.h"

namespace {
const UnitsCode LineUnits[] = {UnitsPlain, UnitsPlain, UnitsPlain, UnitsMinutes, UnitsHours, UnitsSeconds};
const char LineOps[] = "++-x=T";

// A shown tape with its fakes, and a temporary folder for its file.
class FullTape {
public:
    FullTape() {
        AppContext::AppName = "Pellix";
        AppContext::FileExtension = "px";
        std::string pattern = (std::filesystem::temp_directory_path() / "pellix-bench-XXXXXX").string();
        directory = mkdtemp(&pattern[0]);
        path = directory + "/full.px";
        tape.exitStyle = 1;
        tape.Create(0);
        for (int i = 0; i < TapeCapacity; ++i) {
            auto line = std::make_unique<TapeLine>(i * 12.34, LineOps[i % 6], 0, ' ');
            line->value.SetFormat(LineUnits[i % 6]);
            tape.Append(std::move(line));
        }
        tape.file.SetPath(path.c_str());
    }
    ~FullTape() { std::filesystem::remove_all(directory); }

    // The fakes keep what they saw; forget it between rounds.
    void ForgetRecords() {
        tape.box.log.clear();
        host.selectionFlags.clear();
        settings.writes.clear();
    }

    RecordingNotice notice;
    RecordingSettings settings;
    RecordingTapeHost host;
    TestTape tape{host};
    std::string directory;
    std::string path;
};

void BM_SaveFullTape(benchmark::State& state) {
    FullTape full;
    for (auto _ : state) {
        full.tape.file.modified = 1;
        full.tape.WriteTape(0);
        if (full.tape.file.modified) state.SkipWithError("the tape was not saved");
    }
    state.counters["lines"] = full.tape.Count();
    state.counters["boxes"] = static_cast<double>(full.notice.boxes.size());
}
BENCHMARK(BM_SaveFullTape)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadFullTape(benchmark::State& state) {
    FullTape full;
    full.tape.WriteTape(0);
    for (auto _ : state) {
        if (full.tape.ReadTape(full.path.c_str()) != Tape::ReadLoaded) state.SkipWithError("the tape was not loaded");
        state.PauseTiming();
        full.ForgetRecords();
        state.ResumeTiming();
    }
    state.counters["lines"] = full.tape.Count();
    state.counters["boxes"] = static_cast<double>(full.notice.boxes.size());
}
BENCHMARK(BM_LoadFullTape)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
