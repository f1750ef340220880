// Text as another program may paste it or a file may hold it: the first byte
// picks the syntax, the source, whether a line is selected and (its top two
// bits) how the text is encoded: the code page, UTF-16LE, UTF-8, or a file's
// bytes decoded by their byte order mark. The rest is the text, without a
// NUL at its end, so that reading past the block shows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/TextDecoding.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzWorld world;
    if (size == 0) return 0;
    switch (data[0] >> 6) {
    case 0:
        world.Paste(data, size, Syntax::KindText);
        break;
    case 1:
        world.Paste(data, size, Syntax::KindUnicodeText);
        break;
    case 2:
        world.Paste(data, size, Syntax::KindUtf8Text);
        break;
    default: {
        const std::string text = TextDecoding::FromFile(reinterpret_cast<const char*>(data + 1), size - 1);
        std::string block(1, static_cast<char>(data[0]));
        block += text;
        world.Paste(reinterpret_cast<const std::uint8_t*>(block.data()), block.size(), Syntax::KindUtf8Text);
        break;
    }
    }
    return 0;
}
