// Replaying a tape as it was recorded: for random key sequences in each
// syntax, recalculating from the first line with nothing changed gives back
// every line and the live calculation exactly, except for the sequences in
// which the syntax's own rules make the replay differ (KnownDifferences).
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
constexpr int SequencesPerSyntax = 300;
constexpr unsigned LongestSequence = 40;

// Sequences that do not replay as they were recorded, by a rule of the
// syntax. The random sequences leave out every sequence in which the pattern
// occurs; the example shows the difference. A pattern is a row of key sets
// separated by spaces; a set matches one of its keys, or with a trailing '*'
// any number of them.
struct KnownDifference {
    std::uint16_t syntaxId;
    const char* pattern;
    const char* example;
};
const KnownDifference KnownDifferences[] = {
    // A subtotal records the number on the entry line, but its replay
    // subtotals the value the line before it left shown: a number typed
    // right before S (beeping T keys between count for nothing), or a %
    // result, is on no other line.
    {SyntaxIds::Calculator, "0123456789.% T* s", "2+5s"},
    {SyntaxIds::Rpn, "0123456789.% T* s", "2=5s"},
    // After a % result and a subtotal, + or - without a new amount repeats
    // the last amount into the percentage chain (the product register); its
    // replay recalls the amount from the line as a new amount, which ends the
    // chain, so the amount goes into the running total instead.
    {SyntaxIds::AddingMachine, "% 0123456789.T=s* s +-", "50+200x5%s+T"},
};

bool MatchesAt(const std::vector<std::string>& sets, std::size_t set, const std::string& keys, std::size_t at) {
    if (set == sets.size()) return true;
    const bool repeated = sets[set].back() == '*';
    if (repeated && MatchesAt(sets, set + 1, keys, at)) return true;
    const std::string members = repeated ? sets[set].substr(0, sets[set].size() - 1) : sets[set];
    if (at == keys.size() || members.find(keys[at]) == std::string::npos) return false;
    return MatchesAt(sets, repeated ? set : set + 1, keys, at + 1);
}

bool Occurs(const char* pattern, const std::string& keys) {
    std::vector<std::string> sets;
    std::istringstream words(pattern);
    for (std::string set; words >> set;) sets.push_back(set);
    for (std::size_t at = 0; at < keys.size(); ++at)
        if (MatchesAt(sets, 0, keys, at)) return true;
    return false;
}

bool IsKnownDifference(std::uint16_t syntaxId, const std::string& keys) {
    for (const KnownDifference& known : KnownDifferences)
        if (known.syntaxId == syntaxId && Occurs(known.pattern, keys)) return true;
    return false;
}

// What a replay may not change: the lines and the live calculation.
struct Snapshot {
    std::vector<std::string> lines;  // value, text and operator column
    std::vector<double> values;
    double entry;
    std::vector<double> registers;
    std::vector<unsigned> codes;
    std::vector<double> stack;  // bottom first
};

template <class SyntaxType>
Snapshot Take(EngineRig<SyntaxType>& rig) {
    Snapshot shot;
    for (const auto& line : rig.tape.Lines()) {
        std::ostringstream shown;
        shown << line->value.Text() << '|' << line->prefix << line->symbol << '|' << line->op;
        shot.lines.push_back(shown.str());
        shot.values.push_back(line->value.Value());
    }
    shot.entry = rig.entry.GetValue();
    const CalcState& s = rig.State();
    shot.registers = {s.accumulator.Value(), s.amount, s.product, s.productRegister, s.op1, s.op2, s.op3};
    shot.codes = {s.lastOp, s.entryState, s.pendingFunction, s.functionLetter};
    if constexpr (std::is_same_v<SyntaxType, RpnSyntax>) {
        for (ValueStack copy = rig.engine->Stack(); copy.Size() > 0;) shot.stack.insert(shot.stack.begin(), copy.Pop());
    }
    return shot;
}

// The first thing the replay changed, or empty.
std::string Difference(const Snapshot& before, const Snapshot& after) {
    if (after.lines.size() != before.lines.size()) return "the tape's length changed";
    for (std::size_t i = 0; i < before.lines.size(); ++i)
        if (after.values[i] != before.values[i] || after.lines[i] != before.lines[i])
            return "line " + std::to_string(i) + " " + before.lines[i] + " became " + after.lines[i];
    if (after.entry != before.entry)
        return "the entry " + std::to_string(before.entry) + " became " + std::to_string(after.entry);
    if (after.registers != before.registers) return "a register of the live state changed";
    if (after.codes != before.codes) return "an operator or entry state of the live state changed";
    if (after.stack != before.stack) return "the stack changed";
    return {};
}

struct Replayed {
    bool error;              // the keys ran into an error, which clears the engine
    std::string difference;  // what the replay changed
};

template <class SyntaxType>
Replayed KeysThenReplay(std::uint16_t syntaxId, const std::string& keys) {
    EngineRig<SyntaxType> rig(syntaxId);
    rig.Keys(keys);
    if (!rig.notice.boxes.empty()) return {true, {}};
    const Snapshot before = Take(rig);
    rig.tape.SeekFirst();
    rig.engine->Recalculate();
    return {false, Difference(before, Take(rig))};
}

Replayed KeysThenReplay(std::uint16_t syntaxId, const std::string& keys) {
    switch (syntaxId) {
    case SyntaxIds::Calculator: return KeysThenReplay<CalculatorSyntax>(syntaxId, keys);
    case SyntaxIds::AddingMachine: return KeysThenReplay<AddingMachineSyntax>(syntaxId, keys);
    default: return KeysThenReplay<RpnSyntax>(syntaxId, keys);
    }
}

struct SyntaxCase {
    const char* name;
    std::uint16_t syntaxId;
    // The keys a sequence ends with: keys that record a line, since a number
    // typed after the last recorded line is on no line to replay.
    const char* lastKeys;
    unsigned seed;
};
void PrintTo(const SyntaxCase& c, std::ostream* out) { *out << c.name; }

// Digits and the point two times in five, so that operators often follow
// each other.
std::string RandomSequence(std::mt19937& random, const std::string& lastKeys) {
    static const std::string digits = "0123456789.";
    static const std::string operators = "+-x/=%Ts";
    std::string keys;
    for (unsigned n = random() % LongestSequence; n > 0; --n)
        keys += random() % 5 < 2 ? digits[random() % digits.size()] : operators[random() % operators.size()];
    return keys + lastKeys[random() % lastKeys.size()];
}

class ReplayProperty : public testing::TestWithParam<SyntaxCase> {};
}  // namespace

TEST_P(ReplayProperty, ReplayingTheWholeTapeReproducesIt) {
    const SyntaxCase& c = GetParam();
    std::mt19937 random(c.seed);
    int checked = 0;
    for (int tries = 0; checked < SequencesPerSyntax; ++tries) {
        ASSERT_LT(tries, 10 * SequencesPerSyntax) << "too many sequences ran into errors";
        const std::string keys = RandomSequence(random, c.lastKeys);
        if (IsKnownDifference(c.syntaxId, keys)) continue;
        const Replayed replayed = KeysThenReplay(c.syntaxId, keys);
        if (replayed.error) continue;
        ++checked;
        EXPECT_EQ(replayed.difference, "") << "keys " << keys;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySyntax, ReplayProperty,
                         testing::Values(SyntaxCase{"Calculator", SyntaxIds::Calculator, "+-x/=s", 2101},
                                         SyntaxCase{"AddingMachine", SyntaxIds::AddingMachine, "+-x/=%Ts", 2102},
                                         SyntaxCase{"Rpn", SyntaxIds::Rpn, "+-x/=s", 2103}),
                         [](const testing::TestParamInfo<SyntaxCase>& info) { return info.param.name; });

TEST(KnownReplayDifferences, StillDiffer) {
    for (const KnownDifference& known : KnownDifferences) {
        SCOPED_TRACE(known.example);
        EXPECT_TRUE(IsKnownDifference(known.syntaxId, known.example));
        const Replayed replayed = KeysThenReplay(known.syntaxId, known.example);
        EXPECT_FALSE(replayed.error);
        EXPECT_NE(replayed.difference, "");
    }
}
