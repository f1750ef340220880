#include "tape/TapeLineDrawing.h"

#include <algorithm>

#include "base/AppGlobals.h"
#include "base/SyntaxGlobals.h"
#include "framework/ScaleDialogUnits.h"
#include "framework/ScaledSystemFont.h"
#include "tape/TapeLineLook.h"

TapeMetrics TapeDrawMetrics;

void MeasureTapeLines() {
    // A line is 8 vertical units, one line of the System font at 96 DPI.
    // Elsewhere the font's text can come out a pixel higher than that; the
    // line is never lower than its text.
    const int designed = ScaleDialogUnits(8, 8);
    TapeDrawMetrics.itemHeight =
        ScaledSystemFont::Handle() ? std::max(designed, ScaledSystemFont::TextHeight()) : designed;
    TapeDrawMetrics.margin = ScaleDialogUnits(1, 4);
    TapeDrawMetrics.operatorWidth = ScaleDialogUnits(12, 4) - 1;
}

namespace {
COLORREF InkColour(TapeInk ink) {
    return ink == TapeInk::Red ? RGB(255, 0, 0) : RGB(128, 128, 0);
}
}  // namespace

void DrawTapeLine(HDC context, const RECT& rectangle, const TapeLine& line, bool fill) {
    if (fill) ExtTextOutA(context, 0, 0, ETO_OPAQUE, &rectangle, "", 0, nullptr);
    if (!ShowsNumber(line)) return;

    const TapeInk ink = InkFor(line, RedNegs, SyntaxId == SyntaxIds::AddingMachine);
    const COLORREF previousColour = ink == TapeInk::Unchanged ? 0 : SetTextColor(context, InkColour(ink));
    const UINT previousAlign = GetTextAlign(context);
    const TapeColumns columns = ColumnsFor(rectangle.right, TapeDrawMetrics.operatorWidth);

    const char* number = line.value.Text();
    SetTextAlign(context, TA_RIGHT | TA_TOP);
    TextOutA(context, columns.numberRight, rectangle.top, number, lstrlenA(number));
    const char operatorText[2] = {line.prefix, line.symbol};
    SetTextAlign(context, TA_CENTER | TA_TOP);
    TextOutA(context, columns.operatorCentre, rectangle.top, operatorText, 2);

    SetTextAlign(context, previousAlign);
    if (ink != TapeInk::Unchanged) SetTextColor(context, previousColour);
}
