/*
 * Plain arithmetic on one screen axis: a 700-high window on a 600-high area cuts a 250-high tape
 * to 150.
 */
#include "app/ScreenFit.h"

#include <algorithm>

int TapeHeightThatFits(int windowHeight, int tapeHeight, int workHeight) {
    const int excess = windowHeight - workHeight;
    if (excess <= 0) return tapeHeight;
    return std::max(0, tapeHeight - excess);
}

int TopThatFits(int top, int height, int workTop, int workBottom) {
    if (top + height <= workBottom) return top;
    return std::max(workTop, workBottom - height);
}
