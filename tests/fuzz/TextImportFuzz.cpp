// Text as another program may paste it: the first byte picks the syntax, the
// source and whether a line is selected; the rest is the text, without a NUL
// at its end, so that reading past the block shows.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzWorld world;
    world.Paste(data, size, 1);  // kind 1: text
    return 0;
}
