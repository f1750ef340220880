#include "entry/NumPad.h"

#include <algorithm>
#include <string>

#include "framework/SmoothFace.h"
#include "numbers/NumberGlobals.h"
#include "resources/ids.h"

namespace {
constexpr int SignKey = 126;  // '~'

int WidthOf(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    return r.right - r.left;
}

HFONT FontOf(HWND control) {
    const auto font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// The width of `control`'s caption drawn in `font`.
int CaptionWidth(HWND control, HFONT font) {
    char caption[16] = "";
    const int length = GetWindowTextA(control, caption, sizeof caption);
    HDC context = GetDC(control);
    const HGDIOBJ previous = SelectObject(context, font);
    SIZE extent{};
    GetTextExtentPoint32A(context, caption, length, &extent);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return extent.cx;
}

// `font` as a look whose size can be changed: its own face where that is an
// outline face, else one of the same kind, in a cell of its height and
// average width.
LOGFONTA ScalableLook(HWND control, HFONT font) {
    LOGFONTA look{};
    GetObjectA(font, sizeof look, &look);
    HDC context = GetDC(control);
    const HGDIOBJ previous = SelectObject(context, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(context, &metrics);
    char face[LF_FACESIZE] = "";
    GetTextFaceA(context, sizeof face, face);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    const bool outline = (metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0;
    lstrcpynA(look.lfFaceName, outline && *face ? face : "Microsoft Sans Serif", LF_FACESIZE);
    look.lfHeight = metrics.tmHeight;
    look.lfWidth = metrics.tmAveCharWidth;
    return look;
}
// `font` at the largest height (and width in proportion) at which the
// caption of `control` takes at most `room` pixels, or none where no height
// fits. A smoothed font stays smoothed at the smaller size, where its face
// may not be (see SmoothFace).
FontOwner SmallerToFit(HWND control, HFONT font, int room) {
    const LOGFONTA full = ScalableLook(control, font);
    const bool smooth = DrawnSmoothly(full);
    const std::string face = full.lfFaceName;
    const char* const faces[] = {face.c_str(), "Microsoft Sans Serif", "Arial"};
    const auto at = [&](LONG high) {
        LOGFONTA look = full;
        look.lfHeight = high;
        look.lfWidth = std::max(1L, full.lfWidth * high / full.lfHeight);
        if (smooth) ChooseSmoothFace(look, faces, sizeof faces / sizeof faces[0]);
        return FontOwner(CreateFontIndirectA(&look));
    };
    FontOwner best;
    for (LONG low = 1, high = full.lfHeight - 1; low <= high;) {
        const LONG middle = (low + high) / 2;
        FontOwner tried = at(middle);
        if (tried && CaptionWidth(control, tried.get()) <= room) {
            best = std::move(tried);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}
}  // namespace

NumPad::NumPad(const WindowBase& mainWindow) : Panel("Numpad", IDM_NUMPAD, mainWindow) {}

WindowRef NumPad::Create(int top) {
    const WindowRef created = CreateAt("NUMPAD", 54, top);
    SetDecimalButtonText();
    FitSignKey();
    return created;
}

void NumPad::Rescale() {
    Panel::Rescale();
    FitSignKey();
}

void NumPad::SetDecimalButtonText() {
    if (!Dialog()) return;
    const char caption[] = {DecimalChar, '\0'};
    SetDlgItemTextA(Dialog(), IDC_PAD_DECIMAL, caption);
    ForgetTips();
}

void NumPad::FitSignKey() {
    HWND sign = Dialog() ? GetDlgItem(Dialog(), SignKey) : nullptr;
    if (!sign) return;
    // The font the panel gave its keys; the narrow one is let go only once
    // the key has another.
    HWND other = GetWindow(Dialog(), GW_CHILD);
    while (other == sign) other = GetWindow(other, GW_HWNDNEXT);
    const HFONT panelFont = other ? FontOf(other) : FontOf(sign);
    const int width = WidthOf(sign);
    int margin = width;
    for (HWND key = GetWindow(Dialog(), GW_CHILD); key; key = GetWindow(key, GW_HWNDNEXT))
        if (key != sign && WidthOf(key) == width) margin = std::min(margin, (width - CaptionWidth(key, panelFont)) / 2);
    const int room = width - 2 * margin;

    FontOwner previous = std::move(signFont);
    if (margin < width && CaptionWidth(sign, panelFont) > room) signFont = SmallerToFit(sign, panelFont, room);
    SendMessageA(sign, WM_SETFONT, reinterpret_cast<WPARAM>(signFont ? signFont.get() : panelFont), TRUE);
}
