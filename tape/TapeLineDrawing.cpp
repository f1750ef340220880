/*
 * Draws tape lines and their notes with GDI. MeasureTapeLines fills the shared TapeDrawMetrics,
 * whose operator width then places the columns in both drawing and note measuring. A note gets the
 * space left of the number, and NoteRoom works that space out for DrawTapeNote and NoteCut alike,
 * so the two agree on what fits.
 */
#include "tape/TapeLineDrawing.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/AppGlobals.h"
#include "base/SyntaxGlobals.h"
#include "framework/HighContrast.h"
#include "framework/ScaleDialogUnits.h"
#include "framework/ScaledSystemFont.h"
#include "framework/WideText.h"
#include "tape/NoteText.h"
#include "tape/TapeLineLook.h"

TapeMetrics TapeDrawMetrics;

void MeasureTapeLines() {
    // A line is 8 vertical units, one line of the System font at 96 DPI.
    // Elsewhere the font's text can come out a pixel higher than that; the
    // line is never lower than its text.
    const int designed = ScaleDialogUnits(8, 8);
    // Without a scaled font there is no text height to compare, and the designed height stands.
    TapeDrawMetrics.itemHeight =
        ScaledSystemFont::Handle() ? std::max(designed, ScaledSystemFont::TextHeight()) : designed;
    TapeDrawMetrics.margin = ScaleDialogUnits(1, 4);
    TapeDrawMetrics.operatorWidth = ScaleDialogUnits(12, 4) - 1;
}

namespace {
// Callers must rule out TapeInk::Unchanged first, as anything but Red comes out dark yellow here.
COLORREF InkColour(TapeInk ink) {
    return ink == TapeInk::Red ? RGB(255, 0, 0) : RGB(128, 128, 0);
}
}  // namespace

void DrawTapeLine(HDC context, const RECT& rectangle, const TapeLine& line, bool fill) {
    // Empty text with ETO_OPAQUE just paints the rectangle in the background colour. It comes
    // before the number test so that blank lines are cleared too.
    if (fill) ExtTextOutA(context, 0, 0, ETO_OPAQUE, &rectangle, "", 0, nullptr);
    if (!ShowsNumber(line)) return;

    // On screen (the list box fills) high contrast keeps to the system's
    // colours; the printed tape keeps its inks.
    const TapeInk ink = fill && HighContrast::On() ? TapeInk::Unchanged
                                                   : InkFor(line, RedNegs, SyntaxId == SyntaxIds::AddingMachine);
    const COLORREF previousColour = ink == TapeInk::Unchanged ? 0 : SetTextColor(context, InkColour(ink));
    const UINT previousAlign = GetTextAlign(context);
    const TapeColumns columns = ColumnsFor(rectangle.right, TapeDrawMetrics.operatorWidth);

    const char* number = line.value.Text();
    const std::wstring shown = WideText::FromNumberText(number, std::strlen(number), context);
    SetTextAlign(context, TA_RIGHT | TA_TOP);
    TextOutW(context, columns.numberRight, rectangle.top, shown.c_str(), static_cast<int>(shown.size()));
    // Two characters without a closing NUL, hence the explicit length in the TextOutA call.
    const char operatorText[2] = {line.prefix, line.symbol};
    SetTextAlign(context, TA_CENTER | TA_TOP);
    TextOutA(context, columns.operatorCentre, rectangle.top, operatorText, 2);

    // The context belongs to the caller, so alignment and colour go back to what they were.
    SetTextAlign(context, previousAlign);
    if (ink != TapeInk::Unchanged) SetTextColor(context, previousColour);
}

RECT NoteRoom(HDC context, const RECT& rectangle, const TapeLine& line) {
    const TapeColumns columns = ColumnsFor(rectangle.right, TapeDrawMetrics.operatorWidth);
    TEXTMETRICA metrics{};
    GetTextMetricsA(context, &metrics);
    // Keeps one average character between note and number: with the number's right edge at 200, a
    // 7-pixel character and a 60-pixel number, the note ends at 133.
    int right = columns.numberRight - metrics.tmAveCharWidth;
    if (ShowsNumber(line)) {
        const char* number = line.value.Text();
        SIZE size{};
        GetTextExtentPoint32A(context, number, lstrlenA(number), &size);
        right -= size.cx;
    }
    RECT room = rectangle;
    // A number wider than the line gives an empty room, never a negative width.
    room.right = right > room.left ? right : room.left;
    return room;
}

void DrawTapeNote(HDC context, const RECT& rectangle, const TapeLine& line, COLORREF colour) {
    if (line.note.empty()) return;
    RECT room = NoteRoom(context, rectangle, line);
    if (room.right <= room.left) return;
    const std::wstring note = WideNote(line.note);
    // CLR_INVALID means the note keeps the context's current text colour.
    const COLORREF previous = colour == CLR_INVALID ? 0 : SetTextColor(context, colour);
    const int mode = SetBkMode(context, TRANSPARENT);
    // DT_NOPREFIX shows an '&' in a note as typed instead of underlining the next letter.
    DrawTextW(context, note.c_str(), static_cast<int>(note.size()), &room,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SetBkMode(context, mode);
    if (colour != CLR_INVALID) SetTextColor(context, previous);
}

bool NoteCut(HDC context, const RECT& rectangle, const TapeLine& line) {
    if (line.note.empty()) return false;
    const RECT room = NoteRoom(context, rectangle, line);
    const std::wstring note = WideNote(line.note);
    SIZE size{};
    GetTextExtentPoint32W(context, note.c_str(), static_cast<int>(note.size()), &size);
    // A note exactly as wide as its room is not cut.
    return size.cx > room.right - room.left;
}
