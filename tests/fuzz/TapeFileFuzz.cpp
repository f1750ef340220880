// Any file opened with Open: read as a tape file, or, when it is none,
// imported as text, then drawn (every line's display text is made) and
// saved again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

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
    world.tape.WriteTape(0);
    std::remove(path.c_str());
    return 0;
}
