// The soak test: the real window driven for a while with random actions
// from a seed (keys, commands, pastes, selections, in-place edits, resizes),
// every box answered. It fails on a crash, on a window that does not answer
// within 10 s, on one action raising more than 3 boxes and on a tape check
// that fails. SOAK_SEED chooses the seed and SOAK_SECONDS the duration (120
// s unless set); SOAK_REPLAY names an action file to play back instead. A
// failure prints the actions since the program's start in that form, which
// the team's monkey tool (--replay) plays back too.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/gui/PellixDriver.h"
#include "tests/gui/SoakActions.h"
#include "tests/gui/SoakPlayer.h"

using namespace harness;
using namespace pellix_test;

namespace {

constexpr unsigned long long DefaultSeed = 20261226;
constexpr long DefaultSeconds = 120;
// Every this many actions the tape is read and checked.
constexpr long CheckEvery = 100;

unsigned long long FromEnvironment(const char* name, unsigned long long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// An action line of a replay file: "number decisionSeed action".
struct Step {
    unsigned decisionSeed = 0;
    std::string action;
};

std::vector<Step> ParseSteps(std::istream& in) {
    std::vector<Step> steps;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        long number = 0;
        Step step;
        int used = 0;
        if (std::sscanf(line.c_str(), "%ld %u %n", &number, &step.decisionSeed, &used) < 2) continue;
        step.action = line.substr(used);
        const std::size_t comment = step.action.find(" # ");
        if (comment != std::string::npos) step.action.resize(comment);
        steps.push_back(step);
    }
    return steps;
}

// A Unix path as the driver under Wine reaches it.
std::string WindowsPath(std::string path) {
    if (path.empty() || path[0] != '/') return path;
    for (char& c : path)
        if (c == '/') c = '\\';
    return "Z:" + path;
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override { WriteSettings({{"Tips", "0"}, {"Exit Style", "1"}}); }
    void TearDown() override {
        player.reset();
        pellix.reset();
        RemoveFile(SettingsFile());
    }

    // A fresh program for the next actions; one still running is ended.
    bool Start() {
        played.clear();
        player.reset();
        pellix = std::make_unique<Pellix>();
        if (!pellix->Start()) return false;
        player = std::make_unique<soak::Player>(*pellix);
        return true;
    }

    // Plays one step and records it; false (after the failure's report)
    // when the program did not come through.
    bool Play(const Step& step) {
        const soak::Outcome outcome = player->Play(step.action, step.decisionSeed);
        played.push_back(std::to_string(played.size() + 1) + " " + std::to_string(step.decisionSeed) + " " + step.action);
        if (outcome.status == soak::Status::Ok) return true;
        ADD_FAILURE() << Report(outcome);
        return false;
    }

    // The failure, the last actions and the file that replays all of them.
    std::string Report(const soak::Outcome& outcome) const {
        const std::string shot = Screenshot("soak-failure");
        std::ostringstream header;
        header << "# soak " << soak::StatusName(outcome.status) << " at action " << played.size() << " (" << origin
               << "): " << outcome.detail;
        const std::string file = shot.substr(0, shot.find_last_of('\\') + 1) + "soak-failure.replay";
        std::ofstream out(file, std::ios::binary);
        out << header.str() << "\r\n";
        for (const std::string& line : played) out << line << "\r\n";
        std::ostringstream report;
        report << header.str() << "\nThe actions since the program started are in " << file
               << " (SOAK_REPLAY plays them back); the last of them:\n";
        for (std::size_t i = played.size() > 30 ? played.size() - 30 : 0; i < played.size(); ++i)
            report << "  " << played[i] << "\n";
        return report.str();
    }

    // Its destructor ends a program that a failure left running.
    std::unique_ptr<Pellix> pellix;
    std::unique_ptr<soak::Player> player;
    std::vector<std::string> played;
    // Where the actions come from, for the report: the seed or the file.
    std::string origin = "a sequence found before";
};

TEST_F(Soak, RandomActionsFromASeedLeaveTheWindowAnsweringWithASoundTape) {
    const unsigned long long seed = FromEnvironment("SOAK_SEED", DefaultSeed);
    origin = "seed " + std::to_string(seed);
    const long seconds = static_cast<long>(FromEnvironment("SOAK_SECONDS", DefaultSeconds));
    const char* replay = std::getenv("SOAK_REPLAY");
    std::printf("Soak: seed %llu for %ld s (SOAK_SEED and SOAK_SECONDS change them)\n", seed, seconds);
    ASSERT_TRUE(Start());

    if (replay && *replay) {
        origin = std::string("replay of ") + replay;
        std::ifstream in(WindowsPath(replay), std::ios::binary);
        ASSERT_TRUE(in) << "no action file " << replay;
        for (const Step& step : ParseSteps(in))
            if (!Play(step)) return;
        std::printf("Soak: %zu actions of %s played\n", played.size(), replay);
        return;
    }

    soak::Actions actions(seed);
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    long count = 0;
    while (std::chrono::steady_clock::now() < end) {
        Step step;
        step.action = ++count % CheckEvery == 0 ? "tapecheck periodic" : actions.Next(player->Observe());
        step.decisionSeed = actions.NextDecisionSeed();
        if (!Play(step)) return;
    }
    if (!Play({1, "tapecheck final"})) return;
    Screenshot("soak-end");
    std::printf("Soak: %ld actions in %ld s, seed %llu, no crash, no hang, no box storm, a sound tape\n", count,
                static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count()),
                seed);
    EXPECT_TRUE(pellix->Close());
}

// Action sequences that once failed, each from a fresh start.
struct FoundSequence {
    const char* fault;
    const char* steps;
};
const FoundSequence FoundSequences[] = {
    {"a long line pasted into the operator's in-place editor",
     "1 1 keys 53,43,54,43\n2 1 setsel 0 1\n3 1 cmd 372 0\n4 1 clip 3 27380190\n5 1 pchar 22\n6 1 tapecheck x\n"},
    {"a number of 36,990 digits pasted", "1 1 clip 3 2643116707\n2 3964249589 cmd 33 0\n3 1 tapecheck x\n"},
    {"a tiny window maximised", "1 1 keys 49,50,43,51,13,52,43\n2 1 resize 89 139 450 20\n3 1 syscmd 61488\n"
                                "4 1 keys 53,43\n5 1 tapecheck x\n"},
    {"a maximised window made lower", "1 1 keys 49,50,43,51,13,52,43\n2 1 resize 50 20 300 900\n3 1 syscmd 61488\n"
                                      "4 1 resize 248 198 705 300\n5 1 keys 53,43\n6 1 syscmd 61728\n7 1 tapecheck x\n"},
};

TEST_F(Soak, SequencesThatOnceFailedNowPass) {
    for (const FoundSequence& found : FoundSequences) {
        SCOPED_TRACE(found.fault);
        ASSERT_TRUE(Start());
        std::istringstream in(found.steps);
        bool passed = true;
        for (const Step& step : ParseSteps(in)) passed = passed && Play(step);
        if (passed) {
            EXPECT_TRUE(pellix->Close());
        }
    }
}

}  // namespace
