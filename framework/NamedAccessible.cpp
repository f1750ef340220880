#include "framework/NamedAccessible.h"

#include <memory>

namespace {
// What Give keeps on a control: the label and the control's own procedure.
// The property owns it; the control's WM_NCDESTROY takes it back.
constexpr char LabelProperty[] = "PellixAccessibleLabel";

struct GivenLabel {
    AccessibleLabel label;
    WNDPROC own;
};

LRESULT CALLBACK LabelledProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* given = static_cast<GivenLabel*>(GetPropA(window, LabelProperty));
    if (!given) return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_GETOBJECT)
        if (LRESULT answer = NamedAccessible::Answer(window, wParam, lParam, given->label)) return answer;
    const WNDPROC own = given->own;
    if (message == WM_NCDESTROY) {
        std::unique_ptr<GivenLabel> reclaimed(given);
        RemovePropA(window, LabelProperty);
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
    }
    return CallWindowProcA(own, window, message, wParam, lParam);
}
}  // namespace

LRESULT NamedAccessible::Answer(HWND window, WPARAM wParam, LPARAM objectId, const AccessibleLabel& label) {
    if (static_cast<LONG>(objectId) != OBJID_CLIENT) return 0;
    IAccessible* standard = Standard(window, OBJID_CLIENT);
    if (!standard) return 0;
    const ComReference<NamedAccessible> object(new NamedAccessible(window, standard, label));
    return AccessibleObject::Answer(wParam, object.Get());
}

void NamedAccessible::Give(HWND window, AccessibleLabel label) {
    if (!window || GetPropA(window, LabelProperty)) return;
    auto given = std::make_unique<GivenLabel>(GivenLabel{std::move(label), nullptr});
    if (!SetPropA(window, LabelProperty, given.get())) return;
    given->own = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LabelledProcedure)));
    given.release();
}

NamedAccessible::NamedAccessible(HWND control, IAccessible* standardObject, AccessibleLabel words)
    : window(control), standard(standardObject), label(std::move(words)) {}

HRESULT NamedAccessible::get_accParent(IDispatch** parent) { return standard->get_accParent(parent); }

HRESULT NamedAccessible::get_accChildCount(long* count) { return standard->get_accChildCount(count); }

HRESULT NamedAccessible::get_accChild(VARIANT child, IDispatch** object) {
    return standard->get_accChild(child, object);
}

HRESULT NamedAccessible::get_accName(VARIANT child, BSTR* name) {
    if (!IsSelf(child)) return standard->get_accName(child, name);
    if (!name) return E_POINTER;
    *name = String(label.name);
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT NamedAccessible::get_accValue(VARIANT child, BSTR* value) { return standard->get_accValue(child, value); }

HRESULT NamedAccessible::get_accDescription(VARIANT child, BSTR* description) {
    if (!IsSelf(child) || label.description.empty()) return standard->get_accDescription(child, description);
    if (!description) return E_POINTER;
    *description = String(label.description);
    return *description ? S_OK : E_OUTOFMEMORY;
}

HRESULT NamedAccessible::get_accRole(VARIANT child, VARIANT* role) {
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
    return S_OK;
}
