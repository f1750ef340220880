#pragma once
// What the soak test asks of the tape once it has copied all of it (Select
// All, Copy): every item selected, one text line per item, at most the 300
// lines a tape holds, no control character in a number, and no line
// showing an infinite or undefined value.
#include <string>
#include <vector>

namespace soak {

// The faults found, each as a sentence; none when the tape is sound.
// `items` is the list's item count, `selected` how many Select All selected.
std::vector<std::string> TapeFaults(const std::string& copiedText, int items, int selected);

}  // namespace soak
