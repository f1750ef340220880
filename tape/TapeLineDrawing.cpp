#include "tape/TapeLineDrawing.h"

#include <cstring>
#include <string>

#include "base/AppGlobals.h"
#include "base/SyntaxGlobals.h"
#include "framework/DpiScale.h"
#include "framework/ScaleDialogUnits.h"
#include "framework/ScaledSystemFont.h"
#include "framework/ScreenDpi.h"
#include "framework/WideText.h"
#include "tape/TapeLineLook.h"

TapeMetrics TapeDrawMetrics;

namespace {
// At 96 DPI a line is one line of the System font, 16 pixels for text as
// high: no spacing between the lines.
constexpr int LineSpacingAt96 = 0;
}  // namespace

void MeasureTapeLines() {
    // At 96 DPI a line is 8 vertical units, as designed; elsewhere it is
    // as high as the text of the font the list box draws in.
    TapeDrawMetrics.itemHeight = ScaledSystemFont::Handle() ? TapeLineHeightForDpi(ScaledSystemFont::TextHeight(),
                                                                                   LineSpacingAt96, ScreenDpi::Current())
                                                            : ScaleDialogUnits(8, 8);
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
    const std::wstring shown = WideText::FromNumberText(number, std::strlen(number), context);
    SetTextAlign(context, TA_RIGHT | TA_TOP);
    TextOutW(context, columns.numberRight, rectangle.top, shown.c_str(), static_cast<int>(shown.size()));
    const char operatorText[2] = {line.prefix, line.symbol};
    SetTextAlign(context, TA_CENTER | TA_TOP);
    TextOutA(context, columns.operatorCentre, rectangle.top, operatorText, 2);

    SetTextAlign(context, previousAlign);
    if (ink != TapeInk::Unchanged) SetTextColor(context, previousColour);
}
