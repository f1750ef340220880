/*
 * Manages one tooltip window and the tools registered with it. Nothing but Create has an effect
 * until a Create has succeeded. Add registers a whole control and SetArea a rectangle inside one;
 * in both cases the tooltip subclasses the window to see its mouse messages. SetArea and
 * TrackMouse also relay a made-up mouse move for the current cursor position.
 */
#include "framework/ToolTip.h"

#include <commctrl.h>

#include "framework/AppContext.h"
#include "framework/LoadedLibrary.h"

namespace {
// The tooltip class, registered by the common controls library.
bool TooltipsRegistered() {
    static const LoadedLibrary library("comctl32.dll");
    // Runs once, after `library` is loaded; a failure is remembered, and later calls return false
    // without another try.
    static const bool registered = [] {
        auto init = library.Procedure<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>("InitCommonControlsEx");
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        return init && init(&controls);
    }();
    return registered;
}

// The first form of TOOLINFO, which every version of the library takes.
TOOLINFOA ToolFor(HWND owner, HWND control) {
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    // TTF_IDISHWND makes uId a window handle, so the whole control is the tool and no rectangle is
    // needed.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}
}  // namespace

bool ToolTip::Create(HWND window) {
    Destroy();
    if (!TooltipsRegistered()) return false;
    handle = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                             AppContext::instance, nullptr);
    // Set only together with the handle, because Destroy compares it with the window's real owner.
    owner = handle ? window : nullptr;
    return handle != nullptr;
}

void ToolTip::Add(HWND control, const char* text) {
    if (!handle) return;
    TOOLINFOA tool = ToolFor(owner, control);
    tool.lpszText = const_cast<char*>(text);
    SendMessageA(handle, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void ToolTip::SetArea(HWND control, const RECT& area, const wchar_t* text) {
    if (!handle) return;
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = control;
    // The fixed id gives each control one area: the old one is deleted under the same id before
    // the new one is added.
    tool.uId = 1;
    SendMessageW(handle, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Null or empty text only removes the area.
    if (!text || !*text) return;
    tool.rect = area;
    tool.lpszText = const_cast<wchar_t*>(text);
    SendMessageW(handle, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // The mouse is in the part already: the tip starts timing from here, not
    // from the next move.
    POINT point{};
    GetCursorPos(&point);
    // A mouse message carries client coordinates, while GetCursorPos gives screen coordinates.
    ScreenToClient(control, &point);
    MSG move{control, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y), static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageW(handle, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
}

void ToolTip::TrackMouse() {
    if (!handle) return;
    POINT point{};
    GetCursorPos(&point);
    HWND under = WindowFromPoint(point);
    // Only a direct child of the owner counts; over the owner itself or a deeper descendant
    // nothing is relayed.
    if (!under || GetParent(under) != owner) return;
    ScreenToClient(under, &point);
    MSG move{under, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y), static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageA(handle, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
}

void ToolTip::Destroy() {
    // A handle its owner took along may since name another window.
    if (handle && IsWindow(handle) && GetWindow(handle, GW_OWNER) == owner) DestroyWindow(handle);
    // Cleared even when the window was not destroyed here, so later calls do nothing until the
    // next Create.
    handle = nullptr;
    owner = nullptr;
}
