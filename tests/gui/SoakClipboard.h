#pragma once
// The clipboard contents the soak test pastes: numbers, numbers with
// operators, random bytes, one very long line of digits, nothing, thousands
// of lines, Unicode digits and signs, the tape's own text with operators and
// numbers too large or too small for a double. A kind and a seed make the
// same contents every time, here and in the team's monkey tool, so that an
// action sequence replays alike in both.
#include "framework/Win32.h"

#include <string>
#include <vector>

namespace soak {

struct ClipboardItem {
    UINT format;
    std::string bytes;
};

// How many kinds there are (0 to ClipboardKinds - 1).
constexpr int ClipboardKinds = 10;
// A short name of the kind for messages ("longline").
const char* ClipboardKindName(int kind);
// The items of `kind` made from `seed`; none for the kind that puts nothing.
std::vector<ClipboardItem> ClipboardContents(int kind, unsigned seed);
// Empties the clipboard and puts the items on it; false when it could not be
// opened or an item was refused.
bool PutOnClipboard(const std::vector<ClipboardItem>& items);

}  // namespace soak
