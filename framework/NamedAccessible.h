#pragma once
// A control's standard accessible object with the words a screen reader
// should say in place of its own: a name and a description, and, for a
// button, the role of a push button and the default action "Press" (the
// standard object of a button reports the role "client" under Wine). Every
// other question goes to the standard object.
#include <string>

#include "framework/AccessibleObject.h"
#include "framework/ComReference.h"

struct AccessibleLabel {
    std::string name;
    std::string description;  // empty: the standard object's
    bool button = false;      // the role push button and the action "Press"
};

class NamedAccessible final : public AccessibleObject {
public:
    // The answer to WM_GETOBJECT(wParam, objectId) of `window`: for
    // OBJID_CLIENT an object that says `label`; 0 otherwise (the window's
    // procedure then answers as it would).
    static LRESULT Answer(HWND window, WPARAM wParam, LPARAM objectId, const AccessibleLabel& label);
    // Makes `window` (a control whose procedure this program does not own)
    // answer WM_GETOBJECT with `label` until it is destroyed.
    static void Give(HWND window, AccessibleLabel label);

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;

private:
    NamedAccessible(HWND window, IAccessible* standard, AccessibleLabel label);
    ~NamedAccessible() override = default;
    static bool IsSelf(const VARIANT& child) { return IsChildId(child) && child.lVal == CHILDID_SELF; }

    HWND window;
    ComReference<IAccessible> standard;
    AccessibleLabel label;
};
