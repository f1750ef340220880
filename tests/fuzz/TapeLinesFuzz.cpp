// A tape-lines clipboard block as another program may have put it there:
// the first byte picks the syntax, the source and whether a line is
// selected; the rest is the block, its count included.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzWorld world;
    world.Paste(data, size, TapeLinesFormatId);
    return 0;
}
