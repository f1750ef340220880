/*
 * Puts a program's own words into a control's accessible object and passes the remaining questions
 * to the standard one. A window procedure can call Answer itself; for a control with a foreign
 * procedure, Give stores the label and puts LabelledProcedure in front, which calls Answer for
 * WM_GETOBJECT and hands other messages to the stored procedure. The stored entry lives from Give
 * until WM_NCDESTROY.
 */
#include "framework/NamedAccessible.h"

#include <unordered_map>

namespace {
// What Give keeps on a control: the label and the control's own procedure.
struct GivenLabel {
    AccessibleLabel label;
    WNDPROC own;
};

// The labels given, by control, until the control's WM_NCDESTROY. They are
// looked up at every message of the control, which a window property would
// make a round trip to the server under Wine.
std::unordered_map<HWND, GivenLabel>& Given() {
    static std::unordered_map<HWND, GivenLabel> given;
    return given;
}

LRESULT CALLBACK LabelledProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = Given().find(window);
    if (found == Given().end()) return DefWindowProcA(window, message, wParam, lParam);
    // An answer of 0 means the label does not apply, and the message goes on to the control's own
    // procedure.
    if (message == WM_GETOBJECT)
        if (LRESULT answer = NamedAccessible::Answer(window, wParam, lParam, found->second.label)) return answer;
    // Copied before the erase below, which makes found invalid while the procedure is still needed
    // for the last call.
    const WNDPROC own = found->second.own;
    if (message == WM_NCDESTROY) {
        // Window handles are reused, so an entry left behind would make Give ignore a new control
        // with the same handle.
        Given().erase(found);
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
    }
    return CallWindowProcA(own, window, message, wParam, lParam);
}
}  // namespace

LRESULT NamedAccessible::Answer(HWND window, WPARAM wParam, LPARAM objectId, const AccessibleLabel& label) {
    // The object id is a 32-bit value in a parameter that may be 64 bits wide; the cast compares
    // the low half alone, whether or not the sender extended the sign.
    if (static_cast<LONG>(objectId) != OBJID_CLIENT) return 0;
    IAccessible* standard = Standard(window, OBJID_CLIENT);
    if (!standard) return 0;
    const ComReference<NamedAccessible> object(new NamedAccessible(window, standard, label));
    return AccessibleObject::Answer(wParam, object.Get());
}

void NamedAccessible::Give(HWND window, AccessibleLabel label) {
    // A second call changes nothing and the first label stays. Installing twice would store
    // LabelledProcedure as the control's own procedure, and it would then call itself without end.
    if (!window || Given().count(window)) return;
    GivenLabel& given = Given()[window];
    given.label = std::move(label);
    given.own = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LabelledProcedure)));
    // The previous procedure is null when the exchange failed; dropping the entry lets a later
    // call try again.
    if (!given.own) Given().erase(window);
}

NamedAccessible::NamedAccessible(HWND control, IAccessible* standardObject, AccessibleLabel words)
    : window(control), standard(standardObject), label(std::move(words)) {}

HRESULT NamedAccessible::get_accParent(IDispatch** parent) { return standard->get_accParent(parent); }

HRESULT NamedAccessible::get_accChildCount(long* count) { return standard->get_accChildCount(count); }

HRESULT NamedAccessible::get_accChild(VARIANT child, IDispatch** object) {
    return standard->get_accChild(child, object);
}

HRESULT NamedAccessible::get_accName(VARIANT child, BSTR* name) {
    // The label speaks for the control itself; its child elements keep their standard names.
    if (!IsSelf(child)) return standard->get_accName(child, name);
    if (!name) return E_POINTER;
    *name = String(label.name);
    // A null string is taken as a failed allocation.
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT NamedAccessible::get_accValue(VARIANT child, BSTR* value) { return standard->get_accValue(child, value); }

HRESULT NamedAccessible::get_accDescription(VARIANT child, BSTR* description) {
    // An empty description falls back to the standard object's, whereas an empty name is not
    // treated this way in get_accName.
    if (!IsSelf(child) || label.description.empty()) return standard->get_accDescription(child, description);
    if (!description) return E_POINTER;
    *description = String(label.description);
    return *description ? S_OK : E_OUTOFMEMORY;
}

HRESULT NamedAccessible::get_accRole(VARIANT child, VARIANT* role) {
    // Role and default action depend on the same button flag, here, in get_accDefaultAction and in
    // accDoDefaultAction; keep the three in step, so that the action announced is the one carried
    // out.
    if (!IsSelf(child) || !label.button) return standard->get_accRole(child, role);
    if (!role) return E_POINTER;
    *role = Integer(ROLE_SYSTEM_PUSHBUTTON);
    return S_OK;
}

HRESULT NamedAccessible::get_accState(VARIANT child, VARIANT* state) { return standard->get_accState(child, state); }

HRESULT NamedAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return standard->get_accKeyboardShortcut(child, shortcut);
}

HRESULT NamedAccessible::get_accFocus(VARIANT* child) { return standard->get_accFocus(child); }

HRESULT NamedAccessible::get_accSelection(VARIANT* children) { return standard->get_accSelection(children); }

HRESULT NamedAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (!IsSelf(child) || !label.button) return standard->get_accDefaultAction(child, action);
    if (!action) return E_POINTER;
    *action = String("Press");
    return *action ? S_OK : E_OUTOFMEMORY;
}

HRESULT NamedAccessible::accSelect(long flags, VARIANT child) { return standard->accSelect(flags, child); }

HRESULT NamedAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    return standard->accLocation(left, top, width, height, child);
}

HRESULT NamedAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return standard->accNavigate(direction, start, end);
}

HRESULT NamedAccessible::accHitTest(long x, long y, VARIANT* child) { return standard->accHitTest(x, y, child); }

HRESULT NamedAccessible::accDoDefaultAction(VARIANT child) {
    if (!IsSelf(child) || !label.button) return standard->accDoDefaultAction(child);
    // Posted, as a client's call must not wait for what the press starts
    // (a calculator's dialog, a box).
    PostMessageA(window, BM_CLICK, 0, 0);
    // Says that the click was requested, not that it has been handled.
    return S_OK;
}
