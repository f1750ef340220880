/*
 * Puts an object in front of a standard edit control's window procedure, so that focus, Enter, Esc
 * and destruction reach the object first. Create saves the control's own procedure in
 * previousProc, and PassOn forwards to it. WM_SETFOCUS leads to BeginEdit, Enter and Esc to
 * EndEdit; those two keep the editing flag and ActiveEditField in step.
 */
#include "entry/EditField.h"

#include "framework/AppContext.h"
#include "framework/NamedAccessible.h"
#include "framework/ScaledSystemFont.h"

EditField* ActiveEditField = nullptr;

EditField::~EditField() {
    // The derived part is already gone here, so this class's own EndEdit runs; if the field was
    // being edited, it clears ActiveEditField before the object dies.
    EditField::EndEdit(false, 0, 0);
    Destroy();
}

HWND EditField::Create(HWND parentWindow, const RECT& rectangle, DWORD alignment) {
    parent = parentWindow;
    // A Unicode control, so that number text can show grouping characters
    // the code page lacks; the A calls on it convert as usual.
    handle = CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | alignment, rectangle.left,
                           rectangle.top, rectangle.right - rectangle.left, rectangle.bottom - rectangle.top,
                           parentWindow, nullptr, AppContext::instance, nullptr);
    if (!handle) return nullptr;
    ScaledSystemFont::GiveTo(handle);
    previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::MSW_Win_Dispatch)));
    Refresh();
    return handle;
}

// The controls are Unicode, and called in UTF-16 all the way through.
LRESULT EditField::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(previousProc, handle, message, wParam, lParam);
}

LRESULT EditField::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY: {
        // The control's own procedure goes back first, so that later messages, such as
        // WM_NCDESTROY, no longer come to this object.
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
        const LRESULT result = PassOn(message, wParam, lParam);
        EndEdit(false, 0, 0);
        ControlGone();
        handle = nullptr;
        return result;
    }
    case WM_SETFOCUS: {
        const LRESULT result = PassOn(message, wParam, lParam);
        BeginEdit();
        return result;
    }
    case WM_GETOBJECT:
        if (accessibleName)
            if (LRESULT answer = NamedAccessible::Answer(handle, wParam, lParam, {accessibleName, {}})) return answer;
        return PassOn(message, wParam, lParam);
    case WM_SETTEXT: {
        const LRESULT result = PassOn(message, wParam, lParam);
        if (accessibleName) AccessibleObject::Raise(EVENT_OBJECT_VALUECHANGE, handle, CHILDID_SELF);
        return result;
    }
    case WM_CHAR: {
        if (wParam == '\r') {
            EndEdit(true, '\r', lParam);
            return 0;
        }
        if (wParam == 27) {
            EndEdit(false, 27, lParam);
            return 0;
        }
        const LRESULT result = PassOn(message, wParam, lParam);
        // WM_DESTROY nulls handle, so a control destroyed while it handled the character raises no
        // event.
        if (accessibleName && handle) AccessibleObject::Raise(EVENT_OBJECT_VALUECHANGE, handle, CHILDID_SELF);
        return result;
    }
    default:
        return PassOn(message, wParam, lParam);
    }
}

void EditField::BeginEdit() {
    if (editing) return;
    // Key 12 commits the other field without a WM_CHAR to its parent. Its EndEdit nulls
    // ActiveEditField, so this field must be entered after the call, not before.
    if (ActiveEditField && ActiveEditField != this) ActiveEditField->EndEdit(true, 12, 0);
    ActiveEditField = this;
    editing = true;
}

bool EditField::EndEdit(bool accept, int key, LPARAM keyParam) {
    if (!editing) return accept;
    // Cleared before the key is sent: SendMessageA returns only after the parent has handled it,
    // and an EndEdit called meanwhile then returns at once.
    editing = false;
    ActiveEditField = nullptr;
    if (key != 0 && key != 12) SendMessageA(GetParent(handle), WM_CHAR, static_cast<WPARAM>(key), keyParam);
    return accept;
}
