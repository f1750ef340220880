// Keeping a full tape (300 lines) in the recovery file, as the program does
// after a change: the file's bytes made from the tape, and, when they
// changed, written to the temporary file and moved over the old one. The
// check of an unchanged tape runs after every command, the write after every
// change (here each round changes the entry).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CrashRecovery.h"
#include "base/SyntaxGlobals.h"
#include "framework/AppContext.h"
#include "numbers/NumberGlobals.h"
#include "tests/unit/fakes/RecordingNotice.h"

namespace {
const UnitsCode LineUnits[] = {UnitsPlain, UnitsPlain, UnitsPlain, UnitsMinutes, UnitsHours, UnitsSeconds};
const char LineOps[] = "++-x=T";

// A temporary folder as the only copy's recovery folder; rename replaces.
class TemporaryFolderHost : public RecoveryHost {
public:
    TemporaryFolderHost() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellix-bench-XXXXXX").string();
        folder = std::string(mkdtemp(&pattern[0])) + "/";
    }
    ~TemporaryFolderHost() { std::filesystem::remove_all(folder); }
    std::string Folder() override { return folder; }
    bool Lock(const std::string&) override { return true; }
    bool MoveReplacing(const std::string& from, const std::string& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }
    std::string folder;
};

class FullTape {
public:
    FullTape() {
        AppContext::AppName = "Pellix";
        for (int i = 0; i < 300; ++i) {
            auto line = std::make_unique<TapeLine>(i * 12.34, LineOps[i % 6], 0, ' ');
            line->value.SetFormat(LineUnits[i % 6]);
            lines.push_back(std::move(line));
        }
        file.modified = 1;
        file.path = "C:\\Tapes\\full.px";
    }
    std::string Image(double entry) const { return RecoveryImage::Make(lines, Number(entry), file, SyntaxIds::Calculator); }

    Tape::LineList lines;
    FileSpec file;
};

void BM_CheckUnchangedFullTape(benchmark::State& state) {
    RecordingNotice notice;
    TemporaryFolderHost host;
    CrashRecovery recovery(host);
    recovery.Claim();
    const FullTape full;
    recovery.Keep(full.Image(1), 0);
    for (auto _ : state) recovery.Keep(full.Image(1), 0);
    state.counters["bytes"] = static_cast<double>(full.Image(1).size());
}
BENCHMARK(BM_CheckUnchangedFullTape)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeepChangedFullTape(benchmark::State& state) {
    RecordingNotice notice;
    TemporaryFolderHost host;
    CrashRecovery recovery(host);
    recovery.Claim();
    const FullTape full;
    double entry = 0;
    for (auto _ : state) recovery.Keep(full.Image(++entry), 0);
    state.counters["boxes"] = static_cast<double>(notice.boxes.size());
}
BENCHMARK(BM_KeepChangedFullTape)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
