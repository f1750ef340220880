#pragma once
// The choice of a face whose text comes out smooth. Asking for antialiased
// or ClearType quality is not enough: a rasteriser draws some faces in plain
// black pixels at some sizes (embedded bitmaps, the face's own table of
// sizes to smooth), as Wine draws Tahoma below about 22 pixels.
#include <cstddef>

#include "framework/Win32.h"

// What the dialog manager measures of a font: the width of the 52 letters A
// to Z and a to z (whose 52nd part, rounded, is the horizontal base unit),
// with the font's average character width and its height. All 0 when the
// font cannot be made.
struct FontMeasure {
    static constexpr const char* Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr int LetterCount = 52;
    int letters;
    int averageWidth;
    int height;
};
FontMeasure MeasureFont(const LOGFONTA& font);

// Whether a line of digits and signs in `font` comes out with pixels between
// the ink's colour and the paper's.
bool DrawnSmoothly(const LOGFONTA& font);

// Puts into `font` the first of the `count` faces that is DrawnSmoothly at
// the font's size, weight and quality; the first face when none is. A later
// face is made no wider than the first: its average width is narrowed where
// its letters would take more room than the first face's.
void ChooseSmoothFace(LOGFONTA& font, const char* const* faces, std::size_t count);
