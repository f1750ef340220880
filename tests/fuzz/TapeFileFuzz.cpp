// Any file opened with Open: read as a tape file, or, when it is none,
// imported as text, then drawn (every line's display text is made) and
// saved again in the syntax it was made in. A loaded tape file, trailer and
// all, reads back from what was saved with the same lines, carried marks and
// syntax.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/SyntaxGlobals.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzWorld world;
    static const std::string path = "/tmp/pellix-fuzz-" + std::to_string(getpid()) + ".px";
    world.Reset(false);
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    world.calculator.ImportFile(path.c_str());
    for (const auto& line : world.tape.Lines()) (void)line->value.Text();
    const std::uint16_t syntaxId = world.tape.LoadedSyntax();
    if (syntaxId != 0) SyntaxId = syntaxId;
    world.tape.WriteTape(0);
    if (syntaxId != 0) {
        std::vector<bool> carried;
        for (const auto& line : world.tape.Lines()) carried.push_back(line->carried);
        const bool loaded = world.tape.ReadTape(path.c_str()) == Tape::ReadLoaded;
        std::vector<bool> again;
        for (const auto& line : world.tape.Lines()) again.push_back(line->carried);
        if (!loaded || again != carried || world.tape.LoadedSyntax() != syntaxId) abort();
    }
    SyntaxId = SyntaxIds::Calculator;
    std::remove(path.c_str());
    return 0;
}
