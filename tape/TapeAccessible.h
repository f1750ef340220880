#pragma once
// The tape's list box as a screen reader reads it: a list named "Tape" whose
// children (ids 1..n for the list box's items 0..n-1) are the lines, each
// named as the tape shows it and described with its operator in words
// (tape/TapeLineSpeech.h), with the states selected, focused (the caret line
// while the list box has the focus) and off-screen (scrolled out of view),
// its rectangle, selection by accSelect and the default action "Edit", which
// opens the line's number (or its operator, for a calculated line) for
// editing in place. The object asks the list box and the tape each time; once
// the tape lets go of it (Disconnect) every question fails, however long a
// client keeps it.
#include "framework/AccessibleObject.h"

class Tape;

class TapeAccessible final : public AccessibleObject {
public:
    TapeAccessible(const Tape& tape, HWND listBox);
    // The tape and its list box are gone: every later question fails.
    void Disconnect();

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;

private:
    ~TapeAccessible() override = default;
    // The list box's item count; 0 once disconnected.
    int Count() const;
    // Whether `child` is the list itself or one of its lines.
    bool IsSelf(const VARIANT& child) const { return IsChildId(child) && child.lVal == CHILDID_SELF; }
    bool IsLine(const VARIANT& child) const { return IsChildId(child) && child.lVal >= 1 && child.lVal <= Count(); }
    // The state bits of the line at list box index `index`.
    LONG LineState(int index) const;
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    const Tape* tape;
    HWND box;
};
