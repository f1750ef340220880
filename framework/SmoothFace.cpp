/*
 * Finds out how the rasteriser really draws a font by drawing a sample into a memory bitmap and
 * looking for pixels that are neither black nor white. ChooseSmoothFace measures the first face,
 * fits each candidate to that width and then tests it, so the font that passed the test is exactly
 * the one handed back.
 */
#include "framework/SmoothFace.h"

#include <cstdint>

#include "framework/FontOwner.h"

namespace {
constexpr char Sample[] = "+/-0123456789";

// A white 32-bit bitmap to draw the sample on, selected into its own
// memory context while it lives.
class Paper {
public:
    Paper(int width, int height) : width(width), height(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        // At 32 bits a row needs no padding, so HasShades can walk the bitmap as width * height
        // consecutive pixels.
        info.bmiHeader.biBitCount = 32;
        context = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // After either failure Context() returns null, which DrawnSmoothly checks before it draws.
        if (!context || !bitmap) return;
        previous = SelectObject(context, bitmap);
        const RECT all{0, 0, width, height};
        FillRect(context, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    Paper(const Paper&) = delete;
    Paper& operator=(const Paper&) = delete;
    ~Paper() {
        // The bitmap has to leave the context first: GDI does not delete a bitmap that is still
        // selected.
        if (previous) SelectObject(context, previous);
        if (bitmap) DeleteObject(bitmap);
        if (context) DeleteDC(context);
    }

    HDC Context() const { return bits ? context : nullptr; }
    // Whether a pixel is grey or coloured: neither black nor white.
    bool HasShades() const {
        const auto* pixel = static_cast<const std::uint32_t*>(bits);
        for (int i = 0; i < width * height; ++i) {
            // The top byte is not part of the colour, so it is masked off before the comparison.
            const std::uint32_t colour = pixel[i] & 0xFFFFFF;
            if (colour != 0 && colour != 0xFFFFFF) return true;
        }
        return false;
    }

private:
    int width;
    int height;
    HDC context = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    void* bits = nullptr;
};
}  // namespace

bool DrawnSmoothly(const LOGFONTA& font) {
    const int high = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
    // Room for the sample in both directions: a height of -16 gives high = 16 and a paper of 432
    // by 36 pixels.
    Paper paper(24 * (high + 2), 2 * (high + 2));
    HDC context = paper.Context();
    const FontOwner drawn(CreateFontIndirectA(&font));
    if (!context || !drawn) return false;
    const HGDIOBJ previous = SelectObject(context, drawn.get());
    SetTextColor(context, RGB(0, 0, 0));
    SetBkMode(context, TRANSPARENT);
    TextOutA(context, 1, 1, Sample, sizeof Sample - 1);
    // GDI may batch drawing calls; the flush completes them before HasShades reads the bitmap's
    // memory directly.
    GdiFlush();
    SelectObject(context, previous);
    return paper.HasShades();
}

FontMeasure MeasureFont(const LOGFONTA& font) {
    FontMeasure measure{0, 0, 0};
    const FontOwner made(CreateFontIndirectA(&font));
    if (!made) return measure;
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, made.get());
    SIZE extent{};
    GetTextExtentPoint32A(screen, FontMeasure::Letters, FontMeasure::LetterCount, &extent);
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {static_cast<int>(extent.cx), static_cast<int>(metrics.tmAveCharWidth), static_cast<int>(metrics.tmHeight)};
}

namespace {
// `font` in `face`, its average width made smaller where its letters would
// come out wider than `letters` pixels.
LOGFONTA NoWider(LOGFONTA font, const char* face, int letters) {
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    const FontMeasure width = MeasureFont(font);
    // Scales the average width by the ratio of the letter widths, rounded down: average 8 and
    // letters 416 against a limit of 364 give 8 * 364 / 416 = 7. A limit of 0 means the first face
    // could not be measured, and nothing is narrowed.
    if (letters > 0 && width.letters > letters)
        font.lfWidth = static_cast<LONG>(static_cast<long long>(width.averageWidth) * letters / width.letters);
    return font;
}
}  // namespace

void ChooseSmoothFace(LOGFONTA& font, const char* const* faces, std::size_t count) {
    if (count == 0) return;
    // Set before the loop so that this face remains when no candidate passes. Each candidate
    // starts from this font, not from the one narrowed before it.
    lstrcpynA(font.lfFaceName, faces[0], LF_FACESIZE);
    const int letters = MeasureFont(font).letters;
    for (std::size_t i = 0; i < count; ++i) {
        const LOGFONTA candidate = NoWider(font, faces[i], letters);
        if (DrawnSmoothly(candidate)) {
            font = candidate;
            return;
        }
    }
}
