// Random key codes with random tape commands between them, in every syntax:
// whatever arrives, the tape stays within its capacity and in step with its
// list box, the RPN stack holds no more than the keys pushed, and no overflow,
// infinity or NaN reaches the tape, the entry line, the memory or the live
// registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "tests/unit/fakes/KeySession.h"

namespace {
constexpr int KeysPerRun = 10000;
// On average one tape command after every this many keys.
constexpr unsigned KeysPerEdit = 8;

// Mostly the keys a user presses, so that the engine gets far into its
// states; then any ASCII code, the trigonometry ids and any 16-bit code.
std::uint16_t RandomKey(std::mt19937& random) {
    static const std::string everyday = "0123456789.+-x/=%Ts";
    const unsigned kind = random() % 100;
    if (kind < 55) return static_cast<unsigned char>(everyday[random() % everyday.size()]);
    if (kind < 80) return static_cast<std::uint16_t>(random() % 128);
    if (kind < 85) return static_cast<std::uint16_t>(1000 + random() % 11);
    return static_cast<std::uint16_t>(random() % 65536);
}

template <class SyntaxType>
void RunRandomSession(std::uint16_t syntaxId, unsigned seed) {
    KeySession<SyntaxType> session(syntaxId);
    std::mt19937 random(seed);
    int mostLines = 0;
    for (int step = 0; step < KeysPerRun; ++step) {
        session.Key(RandomKey(random));
        mostLines = std::max(mostLines, session.rig.tape.Count());
        ASSERT_EQ(session.Violation(), "") << "key " << step;
        if (random() % KeysPerEdit == 0) {
            session.Edit(random(), random());
            ASSERT_EQ(session.Violation(), "") << "edit after key " << step;
        }
    }
    // The run got far: the tape filled up and errors were reported.
    EXPECT_EQ(mostLines, TapeCapacity);
    EXPECT_GT(session.rig.notice.boxes.size(), 10u);
}
}  // namespace

TEST(RandomKeys, CalculatorStaysBounded) { RunRandomSession<CalculatorSyntax>(SyntaxIds::Calculator, 1201); }

TEST(RandomKeys, AddingMachineStaysBounded) {
    RunRandomSession<AddingMachineSyntax>(SyntaxIds::AddingMachine, 1202);
}

TEST(RandomKeys, RpnStaysBounded) { RunRandomSession<RpnSyntax>(SyntaxIds::Rpn, 1203); }
