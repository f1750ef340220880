#pragma once
// The three renderings of tape lines that Copy puts on the clipboard: plain
// text, rich text, and the tape-lines block (tape/TapeLinesFormat.h). Copy
// (and Cut) renders each line's number with its operator column; Copy Only
// Numbers renders the numbers alone and '#' as every block record's operator.
#include <string>
#include <vector>

class TapeLine;

// The commands that render lines.
constexpr int RenderCopy = 32;
constexpr int RenderOnlyNumbers = 361;

struct TapeRendering {
    // NUL-terminated texts; a clipboard block holds size() + 1 bytes.
    std::string text;
    std::string richText;
    // 10 x (n + 1) bytes for n lines, then the trailer with their notes
    // (none when no line has one).
    std::vector<unsigned char> tapeLines;
};

// Renders `lines` in the order given (tape order) for `command`.
TapeRendering RenderTapeLines(const std::vector<TapeLine*>& lines, int command);
