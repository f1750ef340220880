/*
 * Supplies what accessible objects share: reference counting, interface lookup, default answers,
 * and helpers that reach the system's accessibility functions. The helpers Answer, Standard and
 * String fetch their function pointers from one shared set of libraries, which is built on first
 * use. Each of them checks its pointer and falls back to 0 or null, so a missing library costs
 * accessibility but does not stop the program.
 */
#include "framework/AccessibleObject.h"

#include <vector>

#include "framework/LoadedLibrary.h"

namespace {
// The libraries behind accessibility, loaded together at the first request
// and kept for the rest of the run. COM is started on the calling (user
// interface) thread, which marshals the objects to the clients.
struct AccessibilityLibraries {
    AccessibilityLibraries() {
        using Initialize = HRESULT(WINAPI*)(void*, DWORD);
        // S_FALSE, meaning COM was already started on this thread, also counts as success, because
        // it too must be balanced by CoUninitialize. A failed start must not be balanced, hence
        // the flag.
        if (auto initialize = ole32.Procedure<Initialize>("CoInitializeEx"))
            initialized = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
        resultFromObject = oleacc.Procedure<decltype(resultFromObject)>("LresultFromObject");
        createStandard = oleacc.Procedure<decltype(createStandard)>("CreateStdAccessibleObject");
        allocString = oleaut32.Procedure<decltype(allocString)>("SysAllocStringLen");
    }
    // COM ends (letting go of what clients still hold) before the libraries
    // are unloaded.
    ~AccessibilityLibraries() {
        using Uninitialize = void(WINAPI*)();
        if (auto uninitialize = ole32.Procedure<Uninitialize>("CoUninitialize"); uninitialize && initialized)
            uninitialize();
    }
    // A copy would end COM a second time when it was destroyed.
    AccessibilityLibraries(const AccessibilityLibraries&) = delete;
    AccessibilityLibraries& operator=(const AccessibilityLibraries&) = delete;

    // The libraries are members with initializers, so they are loaded before the constructor body
    // looks up procedures and are released only after the destructor body has run.
    LoadedLibrary ole32{"ole32.dll"};
    LoadedLibrary oleaut32{"oleaut32.dll"};
    LoadedLibrary oleacc{"oleacc.dll"};
    LRESULT(WINAPI* resultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    HRESULT(WINAPI* createStandard)(HWND, LONG, REFIID, void**) = nullptr;
    BSTR(WINAPI* allocString)(const OLECHAR*, UINT) = nullptr;
    bool initialized = false;
};

AccessibilityLibraries& Libraries() {
    // Built by the first call and destroyed at program exit; that first call also decides which
    // thread COM is started on.
    static AccessibilityLibraries libraries;
    return libraries;
}
}  // namespace

LRESULT AccessibleObject::Answer(WPARAM wParam, IAccessible* object) {
    auto answer = Libraries().resultFromObject;
    // LresultFromObject takes references of its own, so the caller keeps its reference to the
    // object and still has to release it.
    return answer ? answer(IID_IAccessible, wParam, object) : 0;
}

IAccessible* AccessibleObject::Standard(HWND window, LONG objectId) {
    auto create = Libraries().createStandard;
    void* object = nullptr;
    if (!create || FAILED(create(window, objectId, IID_IAccessible, &object))) return nullptr;
    return static_cast<IAccessible*>(object);
}

BSTR AccessibleObject::String(const std::string& text) {
    auto alloc = Libraries().allocString;
    if (!alloc) return nullptr;
    // The first call only measures. The size is passed explicitly, so the length leaves out the
    // terminator: "Sum" gives 3 and a buffer of 4. Empty text gives 0, and the extra element keeps
    // the buffer from being empty.
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::vector<wchar_t> wide(static_cast<std::size_t>(length) + 1);
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    // The length goes along with the text, so zero characters inside it are kept.
    return alloc(wide.data(), static_cast<UINT>(length));
}

// Clients answer the event by asking the window for its OBJID_CLIENT object, so the event has to
// name that same id.
void AccessibleObject::Raise(DWORD event, HWND window, LONG child) {
    NotifyWinEvent(event, window, OBJID_CLIENT, child);
}

VARIANT AccessibleObject::Integer(LONG value) {
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

HRESULT AccessibleObject::QueryInterface(REFIID id, void** object) {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three
    // ids.
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) || IsEqualIID(id, IID_IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // COM requires the pointer handed out to carry a reference, which the client gives back
        // with Release.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references)); }

// The count starts at 1 for the creator, so an object must be made with new and let go through
// Release. The result comes from the local copy, as the member is gone after the delete.
ULONG AccessibleObject::Release() {
    const LONG left = InterlockedDecrement(&references);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
    // A count of 0 tells clients that there is no type information to ask for.
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::get_accValue(VARIANT, BSTR* value) {
    // The string is set to null even on failure, so a client that frees it regardless does no
    // harm.
    if (value) *value = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR* help) {
    if (help) *help = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    if (file) *file = nullptr;
    if (topic) *topic = -1;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
    if (shortcut) *shortcut = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::put_accName(VARIANT, BSTR) { return DISP_E_MEMBERNOTFOUND; }

HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) { return DISP_E_MEMBERNOTFOUND; }
