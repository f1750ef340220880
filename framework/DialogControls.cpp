#include "framework/DialogControls.h"

#include <vector>

#include "framework/AppContext.h"
#include "framework/DialogTemplateItems.h"
#include "framework/DpiScale.h"
#include "framework/ScaleDialogUnits.h"

namespace {
bool ReadTemplate(const char* templateName, std::vector<DialogItemPlace>& items) {
    HRSRC found = FindResourceA(AppContext::instance, templateName, reinterpret_cast<LPCSTR>(RT_DIALOG));
    if (!found) return false;
    HGLOBAL loaded = LoadResource(AppContext::instance, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    return data && ReadDialogTemplateItems(data, SizeofResource(AppContext::instance, found), items);
}

// Dialog units to pixels as the dialog manager converts them (rounded), or,
// with units scaled to another DPI, in proportion to the 96-DPI units.
RECT PixelsOf(const DialogItemPlace& item) {
    if (AppContext::unitsDpi != 0 && AppContext::unitsDpi != ReferenceDpi) {
        const int x = ScaleDialogUnits(item.x, 4);
        const int y = ScaleDialogUnits(item.y, 8);
        return {x, y, x + ScaleDialogUnits(item.width, 4), y + ScaleDialogUnits(item.height, 8)};
    }
    const int x = MulDiv(item.x, AppContext::baseUnitX, 4);
    const int y = MulDiv(item.y, AppContext::baseUnitY, 8);
    return {x, y, x + MulDiv(item.width, AppContext::baseUnitX, 4), y + MulDiv(item.height, AppContext::baseUnitY, 8)};
}
}  // namespace

void PlaceDialogControls(HWND dialog, const char* templateName, HFONT font) {
    std::vector<DialogItemPlace> items;
    if (!dialog || !ReadTemplate(templateName, items)) return;
    // The dialog manager makes the controls in template order, each below
    // the ones before it.
    HWND control = GetWindow(dialog, GW_CHILD);
    for (const DialogItemPlace& item : items) {
        if (!control) break;
        if ((GetDlgCtrlID(control) & 0xFFFF) == (item.id & 0xFFFF)) {
            const RECT place = PixelsOf(item);
            SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            MoveWindow(control, place.left, place.top, place.right - place.left, place.bottom - place.top, FALSE);
        }
        control = GetWindow(control, GW_HWNDNEXT);
    }
    InvalidateRect(dialog, nullptr, TRUE);
}
