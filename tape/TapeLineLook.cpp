/*
 * Decides a tape line's colour from its operator, symbol and value, and splits its rectangle into
 * number and operator columns, by calculation alone.
 */
#include "tape/TapeLineLook.h"

TapeInk InkFor(const TapeLine& line, bool redNegatives, bool addingMachine) {
    if (line.op == '#') return TapeInk::DarkYellow;
    if (!redNegatives) return TapeInk::Unchanged;
    const bool subtracts = addingMachine && line.op == '-' && line.symbol != '%';
    return line.value.Value() < 0 || subtracts ? TapeInk::Red : TapeInk::Unchanged;
}

TapeColumns ColumnsFor(int right, int operatorWidth) {
    const int columnLeft = right - operatorWidth;
    // With right 200 and operatorWidth 21, the number ends at 179 and the operators centre on 189:
    // halving drops the odd pixel.
    return {columnLeft, columnLeft + operatorWidth / 2};
}
