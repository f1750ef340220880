#include "framework/DialogScaler.h"

#include <string>
#include <vector>

#include "framework/AppContext.h"
#include "framework/DialogTemplateItems.h"
#include "framework/DpiScale.h"
#include "framework/ScreenDpi.h"
#include "framework/SmoothFace.h"

namespace {
bool ReadTemplate(const char* templateName, DialogTemplateFrame& frame, std::vector<DialogItemPlace>& items) {
    HRSRC found = FindResourceA(AppContext::instance, templateName, reinterpret_cast<LPCSTR>(RT_DIALOG));
    if (!found) return false;
    HGLOBAL loaded = LoadResource(AppContext::instance, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    return data && ReadDialogTemplate(data, SizeofResource(AppContext::instance, found), frame, items);
}

// The template's font at `pixelsHigh` pixels (the em, without leading).
LOGFONTA FontOf(const DialogTemplateFrame& frame, int pixelsHigh) {
    LOGFONTA look{};
    look.lfHeight = -pixelsHigh;
    look.lfWeight = frame.weight ? frame.weight : FW_NORMAL;
    look.lfItalic = frame.italic ? TRUE : FALSE;
    look.lfCharSet = static_cast<BYTE>(frame.charSet ? frame.charSet : DEFAULT_CHARSET);
    const std::wstring face(frame.face.begin(), frame.face.end());
    WideCharToMultiByte(CP_ACP, 0, face.c_str(), -1, look.lfFaceName, LF_FACESIZE, nullptr, nullptr);
    look.lfFaceName[LF_FACESIZE - 1] = '\0';
    return look;
}

// Static controls that show an icon or a bitmap take its size, not the
// template's, unless told to keep their own.
bool KeepsItsSize(HWND control, std::uint32_t style) {
    char name[16] = "";
    GetClassNameA(control, name, sizeof name);
    if (lstrcmpiA(name, "Static") != 0) return false;
    const std::uint32_t type = style & SS_TYPEMASK;
    return (type == SS_ICON || type == SS_BITMAP) && !(style & SS_REALSIZECONTROL);
}

// Gives `dialog` a client area of `width` x `height` inside its frame. A
// centred dialog keeps its centre, any other its top-left corner; a popup is
// shifted back inside the work area of its monitor when the new size would
// run past it.
void ResizeClient(HWND dialog, int width, int height, bool centred) {
    RECT window{};
    RECT client{};
    GetWindowRect(dialog, &window);
    GetClientRect(dialog, &client);
    const int outerWidth = width + (window.right - window.left) - client.right;
    const int outerHeight = height + (window.bottom - window.top) - client.bottom;
    int left = centred ? (window.left + window.right - outerWidth) / 2 : window.left;
    int top = centred ? (window.top + window.bottom - outerHeight) / 2 : window.top;
    if (!(GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD)) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (GetMonitorInfoA(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor)) {
            const RECT& work = monitor.rcWork;
            if (left + outerWidth > work.right) left = work.right - outerWidth;
            if (top + outerHeight > work.bottom) top = work.bottom - outerHeight;
            if (left < work.left) left = work.left;
            if (top < work.top) top = work.top;
        }
        SetWindowPos(dialog, nullptr, left, top, outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    SetWindowPos(dialog, nullptr, 0, 0, outerWidth, outerHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
// The template's font at `dpi` in a face drawn smoothly, no wider than its
// letters at 96 DPI (`lettersAt96` pixels) scaled: a wider one would not
// fit the controls.
LOGFONTA FontForDpi(const DialogTemplateFrame& frame, int lettersAt96, int dpi) {
    LOGFONTA look = FontOf(frame, MulDiv(frame.pointSize, dpi, 72));
    look.lfQuality = CLEARTYPE_QUALITY;
    const std::string named = look.lfFaceName;
    const char* const faces[] = {named.c_str(), "Microsoft Sans Serif", "Arial"};
    ChooseSmoothFace(look, faces, sizeof faces / sizeof faces[0]);
    const FontMeasure made = MeasureFont(look);
    const long long room = static_cast<long long>(lettersAt96) * dpi;
    const long long needed = static_cast<long long>(made.letters) * ReferenceDpi;
    if (made.letters > 0 && needed > room) look.lfWidth = static_cast<LONG>(made.averageWidth * room / needed);
    return look;
}

// Puts every control of `dialog` where its template item puts it in units
// of `unitX` x `unitY` pixels at 96 DPI, scaled to `dpi`, and gives it `font`.
// Controls are matched with the items in creation order by their ids.
void PlaceControls(HWND dialog, const std::vector<DialogItemPlace>& items, BaseUnits at96, int dpi, HFONT font) {
    HWND control = GetWindow(dialog, GW_CHILD);
    for (const DialogItemPlace& item : items) {
        if (!control) break;
        if ((GetDlgCtrlID(control) & 0xFFFF) == (item.id & 0xFFFF)) {
            const int x = ScaleUnitsForDpi(item.x, at96.x, 4, dpi);
            const int y = ScaleUnitsForDpi(item.y, at96.y, 8, dpi);
            if (font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            if (KeepsItsSize(control, item.style))
                SetWindowPos(control, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            else
                MoveWindow(control, x, y, ScaleUnitsForDpi(item.width, at96.x, 4, dpi),
                           ScaleUnitsForDpi(item.height, at96.y, 8, dpi), FALSE);
        }
        control = GetWindow(control, GW_HWNDNEXT);
    }
}
}  // namespace

void DialogScaler::Apply(HWND dialog, const char* templateName) {
    const int dpi = ScreenDpi::Current();
    DialogTemplateFrame frame;
    std::vector<DialogItemPlace> items;
    if (!dialog || dpi == ReferenceDpi || !ReadTemplate(templateName, frame, items) || !frame.hasFont) return;

    // The font's units at 96 DPI, as the dialog manager measures them there:
    // a font of so many pixels is the same at any DPI.
    const FontMeasure measured = MeasureFont(FontOf(frame, MulDiv(frame.pointSize, ReferenceDpi, 72)));
    if (measured.letters <= 0 || measured.height <= 0) return;
    const BaseUnits at96{(measured.letters / (FontMeasure::LetterCount / 2) + 1) / 2, measured.height};

    const LOGFONTA look = FontForDpi(frame, measured.letters, dpi);
    font.reset(CreateFontIndirectA(&look));
    PlaceControls(dialog, items, at96, dpi, font.get());
    if (font) SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    ResizeClient(dialog, ScaleUnitsForDpi(frame.width, at96.x, 4, dpi), ScaleUnitsForDpi(frame.height, at96.y, 8, dpi),
                 (frame.style & DS_CENTER) != 0);
    InvalidateRect(dialog, nullptr, TRUE);
}
