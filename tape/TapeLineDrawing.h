#pragma once
// Drawing one tape line into a rectangle: the number right-aligned against
// the operator column, the two operator characters centred in it. The list
// box and the printed tape draw alike; only the list box fills the
// background. The metrics are set when the list box measures its items, and
// a print job sets its own operator column width while it runs.
#include "framework/Win32.h"
#include "tape/TapeLine.h"

struct TapeMetrics {
    int itemHeight = 0;     // one line of the font drawn: 8 vertical units at 96 DPI
    int margin = 0;         // kept off both ends of an item: 1 horizontal unit
    int operatorWidth = 0;  // three average characters less one pixel
};

// The metrics of the list box's lines (also read by the print job).
extern TapeMetrics TapeDrawMetrics;

// Sets TapeDrawMetrics from the dialog base units and the font drawn.
void MeasureTapeLines();

// Draws `line` with its top at the rectangle's top and its operator column
// ending at the rectangle's right; with `fill`, the rectangle's background is
// filled with the background colour first. Negatives are red when RedNegs is
// on; number-only lines are dark yellow; neither in the list box while high
// contrast is on.
void DrawTapeLine(HDC context, const RECT& rectangle, const TapeLine& line, bool fill);

// The part of the line's rectangle a note takes: from its left to one
// average character before the number (before the operator column on a line
// without one), so that neither is ever covered.
RECT NoteRoom(HDC context, const RECT& rectangle, const TapeLine& line);
// Draws the line's note left-aligned in NoteRoom, ending in an ellipsis when
// it does not fit, in `colour` (CLR_INVALID: the context's text colour).
void DrawTapeNote(HDC context, const RECT& rectangle, const TapeLine& line, COLORREF colour);
// Whether the note is too wide for NoteRoom (its end is then an ellipsis).
bool NoteCut(HDC context, const RECT& rectangle, const TapeLine& line);
