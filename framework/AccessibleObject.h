#pragma once
// The common part of the program's own accessible objects (MSAA): reference
// counting, IUnknown for IAccessible and IDispatch, an IDispatch without type
// information (clients call IAccessible directly), and answers of "not
// supported" for every IAccessible property an object leaves alone. oleacc,
// ole32 and oleaut32 are loaded when an accessibility client first asks for
// an object, so the program starts without them.
#include <string>

#include "framework/Win32.h"
#include <oleacc.h>

class AccessibleObject : public IAccessible {
public:
    // The answer to WM_GETOBJECT(wParam) with `object` (LresultFromObject);
    // 0 when oleacc cannot be had.
    static LRESULT Answer(WPARAM wParam, IAccessible* object);
    // The standard accessible object of `window` for `objectId` (OBJID_CLIENT,
    // OBJID_WINDOW), with a reference for the caller; null when none.
    static IAccessible* Standard(HWND window, LONG objectId);
    // A BSTR (oleaut32's SysAllocString) of ANSI `text`, for the caller; null
    // when memory or oleaut32 is missing.
    static BSTR String(const std::string& text);
    // Raises the WinEvent `event` for `child` (CHILDID_SELF: the object
    // itself) of `window`'s client object.
    static void Raise(DWORD event, HWND window, LONG child);

    // IUnknown.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: no type information.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // The properties an object without them does not support.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

protected:
    AccessibleObject() = default;
    virtual ~AccessibleObject() = default;
    // Whether `child` is a VT_I4 id (CHILDID_SELF included).
    static bool IsChildId(const VARIANT& child) { return child.vt == VT_I4; }
    // A VT_I4 variant.
    static VARIANT Integer(LONG value);

private:
    LONG references = 1;
};
