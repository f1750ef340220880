// Any sequence of keys with tape commands between them, in any syntax. The
// first byte picks the syntax; each byte after it is a key code, except that
// 0xFE takes a 16-bit key code from the two bytes after it (low byte first)
// and 0xFF makes a tape command: the next byte picks the command
// (TapeEdit::Kind) and the two after it are its argument. A broken bound or
// invariant (the tape's capacity and list box, the RPN stack, a non-finite
// value on the tape, the entry line, the memory or a register) aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "tests/unit/fakes/KeySession.h"

namespace {
constexpr std::uint8_t WideKey = 0xFE;
constexpr std::uint8_t TapeCommand = 0xFF;

unsigned Word(const std::uint8_t* at) { return at[0] | static_cast<unsigned>(at[1]) << 8; }

template <class SyntaxType>
void Run(std::uint16_t syntaxId, const std::uint8_t* data, std::size_t size) {
    KeySession<SyntaxType> session(syntaxId);
    for (std::size_t at = 0; at < size;) {
        const std::uint8_t byte = data[at++];
        if (byte == WideKey && size - at >= 2) {
            session.Key(static_cast<std::uint16_t>(Word(data + at)));
            at += 2;
        } else if (byte == TapeCommand && size - at >= 3) {
            session.Edit(data[at], Word(data + at + 1));
            at += 3;
        } else {
            session.Key(byte);
        }
        const std::string broken = session.Violation();
        if (!broken.empty()) {
            std::fprintf(stderr, "%s\n", broken.c_str());
            std::abort();
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    switch (data[0] % 3) {
    case 0: Run<CalculatorSyntax>(SyntaxIds::Calculator, data + 1, size - 1); break;
    case 1: Run<AddingMachineSyntax>(SyntaxIds::AddingMachine, data + 1, size - 1); break;
    default: Run<RpnSyntax>(SyntaxIds::Rpn, data + 1, size - 1); break;
    }
    return 0;
}
