/*
 * Turns Tab into a walk over the main window's visible, enabled controls. PreTranslate decides
 * whether a message belongs to the walk, Move picks the target, and both build the list of stops
 * anew, so panels shown or hidden in between are taken into account. KeyboardFocusButton follows
 * the walk and is null unless the target is a panel button.
 */
#include "app/FocusCycle.h"

#include <algorithm>
#include <vector>

#include "entry/EditField.h"
#include "entry/KeyboardFocus.h"


namespace {
bool HasClass(HWND window, const char* name) {
    char found[32] = "";
    GetClassNameA(window, found, sizeof found);
    return lstrcmpiA(found, name) == 0;
}

bool Reachable(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window); }

// The stops of the cycle in the order they are seen.
std::vector<HWND> Stops(HWND main) {
    std::vector<HWND> stops;
    for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!Reachable(child)) continue;
        // A list box without lines is left out, as it has nothing to select.
        if (HasClass(child, "ListBox") && SendMessageA(child, LB_GETCOUNT, 0, 0) > 0) stops.push_back(child);
        if (HasClass(child, "Edit")) stops.push_back(child);
        // "#32770" is the window class of dialogs. The panels are such child windows, so their
        // buttons lie one level deeper.
        if (!HasClass(child, "#32770")) continue;
        for (HWND control = GetWindow(child, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
            if (Reachable(control) && HasClass(control, "Button")) stops.push_back(control);
    }
    // Screen coordinates make controls of different parents comparable. Buttons at (top 300, left
    // 40), (300, 10) and (280, 90) come out as 280/90, 300/10, 300/40.
    std::stable_sort(stops.begin(), stops.end(), [](HWND a, HWND b) {
        RECT first{};
        RECT second{};
        GetWindowRect(a, &first);
        GetWindowRect(b, &second);
        return first.top != second.top ? first.top < second.top : first.left < second.left;
    });
    return stops;
}
}  // namespace

bool FocusCycle::IsPanelButton(HWND window) const {
    HWND panel = window ? GetParent(window) : nullptr;
    return panel && GetParent(panel) == main && HasClass(panel, "#32770") && HasClass(window, "Button");
}

bool FocusCycle::PreTranslate(MSG& message) {
    // The space stays with the button, which it presses. False lets the readdressed message go on
    // to the main window.
    if (message.message == WM_CHAR && message.wParam != ' ' && IsPanelButton(message.hwnd)) {
        message.hwnd = main;
        return false;
    }
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || (GetKeyState(VK_CONTROL) & 0x8000) ||
        (GetKeyState(VK_MENU) & 0x8000))
        return false;
    const HWND focus = GetFocus();
    const std::vector<HWND> stops = Stops(main);
    const bool onStop = std::find(stops.begin(), stops.end(), focus) != stops.end();
    // A control outside the list, such as an editor inside the tape, keeps its Tab.
    if (focus != main && !onStop) return false;
    Move((GetKeyState(VK_SHIFT) & 0x8000) != 0);
    return true;
}

void FocusCycle::Move(bool backwards) {
    if (!cuesShown) {
        // Controls draw their focus rectangles once the keyboard is in use.
        SendMessageA(main, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        cuesShown = true;
    }
    const HWND focus = GetFocus();
    const std::vector<HWND> stops = Stops(main);
    if (stops.empty()) return;
    // The edit ends before the focus leaves. The stops and the focus were read earlier, so the
    // search below still finds the field's place.
    if (ActiveEditField && ActiveEditField->handle == focus) ActiveEditField->EndEdit(true, 12, 0);
    HWND next = nullptr;
    const auto at = std::find(stops.begin(), stops.end(), focus);
    if (at == stops.end()) {
        if (!backwards) {
            // Tab in the main window itself: the tape's selection for Tab.
            KeyboardFocusButton = nullptr;
            SendMessageA(main, WM_CHAR, '\t', 0);
            // The main window answers the character by selecting the tape's top line. If the focus
            // has not moved after that, the first stop takes it.
            if (GetFocus() != main) return;
        }
        next = backwards ? stops.back() : stops.front();
    } else {
        const std::size_t index = static_cast<std::size_t>(at - stops.begin());
        // Adding the size before subtracting keeps the unsigned index from wrapping: of 4 stops,
        // going back from 0 gives 3, and going on from 3 gives 0.
        next = backwards ? stops[(index + stops.size() - 1) % stops.size()] : stops[(index + 1) % stops.size()];
    }
    KeyboardFocusButton = IsPanelButton(next) ? next : nullptr;
    SetFocus(next);
}
