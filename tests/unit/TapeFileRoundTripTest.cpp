// Tapes made by the real engine from random keys, in every syntax and every
// units code, survive a save and a load in a fresh tape unchanged, down to
// each value's bits and each number's format.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/SyntaxGlobals.h"
#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "framework/AppContext.h"
#include "tests/unit/fakes/EngineRig.h"
#include "tests/unit/fakes/FixedResourceStrings.h"
#include "tests/unit/fakes/RecordingFileDialogs.h"
#include "tests/unit/fakes/RecordingWaitCursor.h"

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Keys a user might press in any syntax, digits weighted so that numbers get
// typed: operators, totals, percentages, RPN enter, the units override, clear
// (a break line), blank lines, backspace, sign, clear entry, memory and a few
// functions, some of which end in errors (blank lines) or refusals.
const std::string Keys = std::string("01234567890123456789012345678901234567890123456789..::") +
                         "++--xx//==%%TTss#''EE^q~r" + char(8) + char(12) + char(27) + char(10) + char(32) + "ARS";

struct LineImage {
    std::uint64_t bits;
    std::uint16_t op;
    char prefix;
    char symbol;
    UnitsCode family;
    UnitsCode code;
    bool carried;
    bool operator==(const LineImage& o) const {
        return bits == o.bits && op == o.op && prefix == o.prefix && symbol == o.symbol && family == o.family &&
               code == o.code && carried == o.carried;
    }
};
std::ostream& operator<<(std::ostream& out, const LineImage& l) {
    return out << "{" << std::hex << l.bits << std::dec << " op " << l.op << " '" << l.prefix << l.symbol << "' "
               << l.family << "/" << l.code << (l.carried ? " carried" : "") << "}";
}

std::vector<LineImage> Images(const Tape& tape) {
    std::vector<LineImage> out;
    for (const auto& line : tape.Lines()) {
        const double value = line->value.Value();
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        out.push_back({bits, line->op, line->prefix, line->symbol, line->value.Family(), line->value.Code(),
                       line->carried});
    }
    return out;
}

bool AnyCarried(const Tape& tape) {
    for (const auto& line : tape.Lines())
        if (line->carried) return true;
    return false;
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TapeFileRoundTrip : public ::testing::Test {
protected:
    TapeFileRoundTrip() {
        AppContext::AppName = "Pellix";
        AppContext::FileExtension = "px";
        char pattern[] = "/tmp/roundtrip-XXXXXX";
        directory = mkdtemp(pattern);
    }
    ~TapeFileRoundTrip() override { fs::remove_all(directory); }

    // Types `count` random keys into an engine of the syntax with `units` in
    // force, saves the tape, loads it into a fresh tape and saves that again.
    template <class SyntaxType>
    void RoundTrip(std::uint16_t syntaxId, UnitsCode units, unsigned seed, int count) {
        SCOPED_TRACE("syntax " + std::to_string(syntaxId) + ", units " + std::to_string(units) + ", seed " +
                     std::to_string(seed));
        EngineRig<SyntaxType> rig(syntaxId);
        rig.tape.exitStyle = 1;
        // As the Units command sets it.
        Units = units;
        rig.entry.number.SetFormat(units);
        rig.entry.SetValue(0, 1);
        std::mt19937 random(seed);  // the same keys on every machine
        for (int i = 0; i < count; ++i) rig.engine->Input(static_cast<unsigned char>(Keys[random() % Keys.size()]));

        const std::vector<LineImage> made = Images(rig.tape);
        ASSERT_GE(made.size(), 50u);
        std::set<UnitsCode> codes;
        for (const LineImage& line : made) codes.insert(line.code);
        EXPECT_EQ(codes.count(units), 1u);
        EXPECT_EQ(codes.count(UnitsPlain), 1u);  // the override, or plain itself

        const std::string first = directory + "/first.px";
        ASSERT_EQ(rig.tape.file.SetPath(first.c_str()), 1);
        rig.tape.WriteTape(0);
        ASSERT_EQ(rig.tape.file.modified, 0);
        // The records, then a trailer only for what they do not keep.
        const std::size_t recordBytes = 13 + 16 * made.size();
        if (syntaxId == SyntaxIds::Calculator && !AnyCarried(rig.tape))
            EXPECT_EQ(ReadFile(first).size(), recordBytes);
        else
            EXPECT_GT(ReadFile(first).size(), recordBytes);

        RecordingTapeHost host;
        TestTape fresh{host};
        fresh.exitStyle = 1;
        fresh.Create(0);
        ASSERT_EQ(fresh.ReadTape(first.c_str()), Tape::ReadLoaded);
        EXPECT_EQ(Images(fresh), made);
        EXPECT_EQ(fresh.LoadedSyntax(), syntaxId);
        EXPECT_EQ(fresh.box.Count(), static_cast<int>(made.size()));

        const std::string second = directory + "/second.px";
        ASSERT_EQ(fresh.file.SetPath(second.c_str()), 1);
        fresh.WriteTape(0);
        EXPECT_EQ(ReadFile(second), ReadFile(first));
    }

    FixedResourceStrings strings;
    RecordingFileDialogs dialogs;
    RecordingWaitCursor cursor;
    std::string directory;
};

const UnitsCode AllUnits[] = {UnitsPlain, UnitsSeconds, UnitsMinutes, UnitsHours, UnitsDays, UnitsYears};
}  // namespace

// 1500 keys make a full tape whose oldest lines have rolled off.
TEST_F(TapeFileRoundTrip, EverySyntaxAndUnitSurvivesSaveAndLoad) {
    for (UnitsCode units : AllUnits) {
        for (unsigned seed : {1u, 2u}) {
            RoundTrip<CalculatorSyntax>(SyntaxIds::Calculator, units, seed, 1500);
            RoundTrip<AddingMachineSyntax>(SyntaxIds::AddingMachine, units, seed, 1500);
            RoundTrip<RpnSyntax>(SyntaxIds::Rpn, units, seed, 1500);
        }
    }
}
