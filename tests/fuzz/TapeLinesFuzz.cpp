// A tape-lines clipboard block as another program may have put it there:
// the first byte picks the syntax, the source and whether a line is
// selected; the rest is the block, its count included.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzWorld world;
    if (size == 0) return 0;
    const unsigned char options = data[0];
    world.Reset(options & 0x10);
    const std::vector<std::uint8_t> block(data + 1, data + size);
    const std::uint16_t source = options & 0x20 ? EntrySource::PasteNumbers : EntrySource::Paste;
    world.Engine(options).EnterData(block.data(), block.size(), TapeLinesFormatId, source);
    return 0;
}
