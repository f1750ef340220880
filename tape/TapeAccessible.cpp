/*
 * Answers Microsoft Active Accessibility calls about the tape's list box, with one object speaking
 * both for the list and for its lines. A line has no object of its own: child id n stands for list
 * box item n - 1. Selection, caret, focus and position are asked of the list box afresh on each
 * call, while a line's wording comes from the tape, reached through the identity kept as item
 * data. Disconnect cuts the object off from both, and later calls find no tape to describe.
 */
#include "tape/TapeAccessible.h"

#include "resources/ids.h"
#include "tape/Tape.h"
#include "tape/TapeLineSpeech.h"

namespace {
// Lines can be selected several at a time, so the list announces multiple and extended selection
// besides taking the focus.
constexpr LONG ListSelectable = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_MULTISELECTABLE | STATE_SYSTEM_EXTSELECTABLE;
constexpr LONG LineSelectable = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
}  // namespace

TapeAccessible::TapeAccessible(const Tape& theTape, HWND listBox) : tape(&theTape), box(listBox) {}

// A client may keep its reference after the list box has gone. The null tape is the mark the other
// methods test before they use the box, so both pointers are cleared together.
void TapeAccessible::Disconnect() {
    tape = nullptr;
    box = nullptr;
}

LRESULT TapeAccessible::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(box, message, wParam, lParam);
}

// Counts the list box's items, not the tape's lines: during a batch the two can differ, and child
// ids must fit the items. LB_ERR is negative and becomes 0.
int TapeAccessible::Count() const {
    if (!tape) return 0;
    const LRESULT count = Send(LB_GETCOUNT);
    return count < 0 ? 0 : static_cast<int>(count);
}

// Takes the item index, one less than the child id.
LONG TapeAccessible::LineState(int index) const {
    LONG state = LineSelectable;
    // LB_GETSEL gives LB_ERR (-1) on failure, so only a positive answer means selected.
    if (Send(LB_GETSEL, static_cast<WPARAM>(index)) > 0) state |= STATE_SYSTEM_SELECTED;
    // The caret stays on its item when the focus leaves, so both must hold. GetFocus sees only
    // windows of the calling thread's input queue.
    if (GetFocus() == box && Send(LB_GETCARETINDEX) == index) state |= STATE_SYSTEM_FOCUSED;
    RECT item{};
    RECT client{};
    GetClientRect(box, &client);
    Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // A line partly in view is not off screen. With a client area from 0 to 100, an item from 90
    // to 110 is visible, but one starting at 100 or ending at 0 is not.
    if (item.bottom <= client.top || item.top >= client.bottom || !IsWindowVisible(box))
        state |= STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_INVISIBLE;
    return state;
}

HRESULT TapeAccessible::get_accParent(IDispatch** parent) {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    // The parent of this object is the standard window object of the same list box, not the main
    // window.
    if (!tape) return E_FAIL;
    *parent = Standard(box, OBJID_WINDOW);
    return *parent ? S_OK : S_FALSE;
}

HRESULT TapeAccessible::get_accChildCount(long* count) {
    if (!count) return E_POINTER;
    *count = Count();
    return tape ? S_OK : E_FAIL;
}

HRESULT TapeAccessible::get_accChild(VARIANT, IDispatch** object) {
    // The lines are simple elements of the list, answered by the list itself.
    if (!object) return E_POINTER;
    *object = nullptr;
    return tape ? S_FALSE : E_FAIL;
}

HRESULT TapeAccessible::get_accName(VARIANT child, BSTR* name) {
    if (!name) return E_POINTER;
    *name = nullptr;
    if (IsSelf(child) && tape) {
        *name = String("Tape");
    } else if (IsLine(child)) {
        // The item data is an identity that the tape looks up, not a pointer to use directly: an
        // item can outlast its line during a batch, and Find then gives null.
        const auto id = static_cast<LineId>(Send(LB_GETITEMDATA, static_cast<WPARAM>(child.lVal - 1)));
        const TapeLine* line = tape->Find(id);
        if (!line) return E_INVALIDARG;
        *name = String(TapeLineSpeechName(*line));
    } else {
        return E_INVALIDARG;
    }
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT TapeAccessible::get_accDescription(VARIANT child, BSTR* description) {
    if (!description) return E_POINTER;
    *description = nullptr;
    // The list itself has no description, which S_FALSE with a null text reports without an error.
    if (IsSelf(child) && tape) return S_FALSE;
    if (!IsLine(child)) return E_INVALIDARG;
    const auto id = static_cast<LineId>(Send(LB_GETITEMDATA, static_cast<WPARAM>(child.lVal - 1)));
    const TapeLine* line = tape->Find(id);
    if (!line) return E_INVALIDARG;
    *description = String(TapeLineSpeechDescription(*line));
    return *description ? S_OK : E_OUTOFMEMORY;
}

HRESULT TapeAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) return E_POINTER;
    if (IsSelf(child) && tape) {
        *role = Integer(ROLE_SYSTEM_LIST);
    } else if (IsLine(child)) {
        *role = Integer(ROLE_SYSTEM_LISTITEM);
    } else {
        return E_INVALIDARG;
    }
    return S_OK;
}

HRESULT TapeAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (!state) return E_POINTER;
    if (IsSelf(child) && tape) {
        LONG bits = ListSelectable;
        if (GetFocus() == box) bits |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowVisible(box)) bits |= STATE_SYSTEM_INVISIBLE;
        *state = Integer(bits);
    } else if (IsLine(child)) {
        *state = Integer(LineState(child.lVal - 1));
    } else {
        return E_INVALIDARG;
    }
    return S_OK;
}

HRESULT TapeAccessible::get_accFocus(VARIANT* child) {
    if (!child) return E_POINTER;
    child->vt = VT_EMPTY;
    if (!tape) return E_FAIL;
    if (GetFocus() != box) return S_FALSE;
    // Caret index 2 is reported as child 3. A caret that is on no item, as in an empty list,
    // leaves the focus with the list itself.
    const LRESULT caret = Send(LB_GETCARETINDEX);
    *child = Integer(caret >= 0 && caret < Count() ? static_cast<LONG>(caret) + 1 : CHILDID_SELF);
    return S_OK;
}

HRESULT TapeAccessible::get_accSelection(VARIANT* children) {
    // One selected line is its id; several are answered by the one with the
    // caret when it is selected, else by the first (no enumerator is made).
    if (!children) return E_POINTER;
    children->vt = VT_EMPTY;
    if (!tape) return E_FAIL;
    int first = -1;
    // Room for one index is enough, as the items come in ascending order and the first is the
    // fallback. Zero or LB_ERR means there is no selection to report.
    if (Send(LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&first)) < 1) return S_FALSE;
    const LRESULT caret = Send(LB_GETCARETINDEX);
    // With items 2 and 5 selected, a caret on 5 gives child 6, while a caret on the unselected
    // item 3 gives child 3, the first selected.
    const bool caretSelected = caret >= 0 && Send(LB_GETSEL, static_cast<WPARAM>(caret)) > 0;
    *children = Integer(static_cast<LONG>(caretSelected ? caret : first) + 1);
    return S_OK;
}

HRESULT TapeAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (!action) return E_POINTER;
    *action = nullptr;
    if (IsSelf(child) && tape) return S_FALSE;
    if (!IsLine(child)) return E_INVALIDARG;
    *action = String("Edit");
    return *action ? S_OK : E_OUTOFMEMORY;
}

// Flags are applied in a fixed order: focus, sole selection, adding, removing.
HRESULT TapeAccessible::accSelect(long flags, VARIANT child) {
    if (!IsLine(child)) return E_INVALIDARG;
    const auto index = static_cast<WPARAM>(child.lVal - 1);
    if (flags & SELFLAG_TAKEFOCUS) SetFocus(box);
    if (flags & SELFLAG_TAKESELECTION) {
        // Index -1 addresses every item, so this clears the selection before the one line is set.
        // LB_SETSEL takes the index in lParam, whereas LB_GETSEL takes it in wParam.
        Send(LB_SETSEL, FALSE, -1);
        Send(LB_SETSEL, TRUE, static_cast<LPARAM>(index));
    }
    if (flags & (SELFLAG_ADDSELECTION | SELFLAG_EXTENDSELECTION)) Send(LB_SETSEL, TRUE, static_cast<LPARAM>(index));
    if (flags & SELFLAG_REMOVESELECTION) Send(LB_SETSEL, FALSE, static_cast<LPARAM>(index));
    // The caret follows whatever the flags were, and FALSE scrolls the line fully into view.
    Send(LB_SETCARETINDEX, index, FALSE);
    return S_OK;
}

HRESULT TapeAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    if (!left || !top || !width || !height) return E_POINTER;
    RECT place{};
    if (IsSelf(child) && tape) {
        GetWindowRect(box, &place);
    } else if (IsLine(child)) {
        Send(LB_GETITEMRECT, static_cast<WPARAM>(child.lVal - 1), reinterpret_cast<LPARAM>(&place));
        // Item rectangles are in client coordinates and callers expect screen ones. The two points
        // mapped are the rectangle's corners.
        MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&place), 2);
    } else {
        return E_INVALIDARG;
    }
    *left = place.left;
    *top = place.top;
    *width = place.right - place.left;
    *height = place.bottom - place.top;
    return S_OK;
}

HRESULT TapeAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!end) return E_POINTER;
    end->vt = VT_EMPTY;
    const int count = Count();
    // Stays 0, which is no line's id, when the direction leads nowhere.
    LONG target = 0;
    if (IsSelf(start) && tape && direction == NAVDIR_FIRSTCHILD) target = 1;
    else if (IsSelf(start) && tape && direction == NAVDIR_LASTCHILD) target = count;
    else if (IsLine(start) && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN)) target = start.lVal + 1;
    else if (IsLine(start) && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP)) target = start.lVal - 1;
    else if (!IsSelf(start) && !IsLine(start)) return E_INVALIDARG;
    // Catches both ends: of 5 lines, next from 5 gives 6 and previous from 1 gives 0. The last
    // child of an empty list is 0 too.
    if (target < 1 || target > count) return S_FALSE;
    *end = Integer(target);
    return S_OK;
}

HRESULT TapeAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (!child) return E_POINTER;
    child->vt = VT_EMPTY;
    if (!tape) return E_FAIL;
    POINT point{x, y};
    RECT client{};
    ScreenToClient(box, &point);
    GetClientRect(box, &client);
    if (!PtInRect(&client, point)) return S_FALSE;
    const LRESULT hit = Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    // The message names the nearest item in the low word, and a nonzero high word means the point
    // missed. The count test refuses an index with no item behind it, and such points belong to
    // the list itself.
    const bool onItem = HIWORD(hit) == 0 && static_cast<int>(LOWORD(hit)) < Count();
    *child = Integer(onItem ? static_cast<LONG>(LOWORD(hit)) + 1 : CHILDID_SELF);
    return S_OK;
}

HRESULT TapeAccessible::accDoDefaultAction(VARIANT child) {
    if (!IsLine(child)) return E_INVALIDARG;
    VARIANT line = child;
    // The line must be the only one selected before the command arrives, since an in-place edit
    // starts on the first selected line.
    accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, line);
    const TapeLine* shown = tape->Find(static_cast<LineId>(Send(LB_GETITEMDATA, static_cast<WPARAM>(child.lVal - 1))));
    // The engine rewrites a calculated line's value when replaying, so its operator is offered for
    // editing instead of its number.
    const bool calculated = shown && Tape::IsCalculated(*shown);
    // Posted, as a client's call must not wait for the edit (or the
    // suggestion box) it opens.
    PostMessageA(GetParent(box), WM_COMMAND, calculated ? IDM_MODIFY_OPERATOR : IDM_MODIFY_NUMBER, 0);
    return S_OK;
}
