#pragma once
// How a tape line looks on screen and on paper, apart from the drawing
// itself: whether it shows anything, in which colour, and where its number
// and operator columns go in its rectangle.
#include "tape/TapeLine.h"

enum class TapeInk {
    Unchanged,   // the device context's text colour
    Red,         // RGB(255, 0, 0): negative values when negatives are red
    DarkYellow,  // RGB(128, 128, 0): number-only lines
};

// A blank line (symbol ' ') shows nothing but its background.
inline bool ShowsNumber(const TapeLine& line) { return line.symbol != ' '; }

// Number-only lines are dark yellow whatever their sign. With negatives red,
// a line is red when its value is below 0, or, under the adding machine,
// when it subtracts ('-') and is not a percentage line.
TapeInk InkFor(const TapeLine& line, bool redNegatives, bool addingMachine);

// The number ends (right-aligned) where the operator column starts; the two
// operator characters are centred in the column.
struct TapeColumns {
    int numberRight;
    int operatorCentre;
};
TapeColumns ColumnsFor(int right, int operatorWidth);
