#include "framework/ScaledSystemFont.h"

#include "framework/AppContext.h"
#include "framework/ScreenDpi.h"
#include "framework/SmoothFace.h"

ScaledSystemFont::Owner ScaledSystemFont::font;
int ScaledSystemFont::textHeight = 0;

namespace {
int HeightOfText(HFONT drawn) {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, drawn ? static_cast<HGDIOBJ>(drawn) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

// The face the System font is drawn in when that face is an outline font,
// which scales sharply; a bitmap System font would only be stretched, so
// an outline face of the same kind takes its place. Where the rasteriser
// would draw that face unsmoothed at the font's size, a sans-serif face
// that it smooths takes its place.
void ChooseFace(LOGFONTA& font) {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen, &metrics);
    char face[LF_FACESIZE] = "";
    GetTextFaceA(screen, sizeof face, face);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    const bool outline = (metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0;
    const char* const faces[] = {outline && *face ? face : "Tahoma", "Microsoft Sans Serif", "Arial"};
    ChooseSmoothFace(font, faces, sizeof faces / sizeof faces[0]);
}
}  // namespace

ScaledSystemFont::Owner ScaledSystemFont::Make() {
    Owner previous = std::move(font);
    if (ScreenDpi::Current() != ReferenceDpi) {
        LOGFONTA look{};
        GetObjectA(GetStockObject(SYSTEM_FONT), sizeof look, &look);
        // A positive height is the cell's; the width is the average
        // character's: the cell of one pair of dialog base units.
        look.lfHeight = AppContext::baseUnitY;
        look.lfWidth = AppContext::baseUnitX;
        look.lfQuality = CLEARTYPE_QUALITY;
        ChooseFace(look);
        font.reset(CreateFontIndirectA(&look));
    }
    textHeight = HeightOfText(font.get());
    return previous;
}

void ScaledSystemFont::GiveTo(HWND control) {
    if (font && control) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
}

void ScaledSystemFont::Renew(HWND control, bool redraw) {
    if (control) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), redraw ? TRUE : FALSE);
}
