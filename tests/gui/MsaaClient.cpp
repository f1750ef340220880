/*
 * Reads a window's accessible client object into plain structs and collects the WinEvents of one
 * process. Object holds one IAccessible reference, and each element's strings and variants are
 * released as they are converted. Events from the hook go into one list shared by the whole file,
 * which EventRecorder copies, empties or searches.
 */
#include "tests/gui/MsaaClient.h"

#include "tests/gui/Harness.h"

namespace msaa {

namespace {
std::vector<Event> received;

void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD, DWORD) {
    received.push_back({event, window, objectId, childId});
}

// Takes ownership of `text` and frees it. The length counts the terminating null, which the resize
// drops: "OK" gives 3, then 2 characters. A failed conversion gives an empty string.
std::string Narrow(BSTR text) {
    if (!text) return std::string();
    const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, &narrow[0], length, nullptr, nullptr);
    narrow.resize(narrow.size() - 1);
    SysFreeString(text);
    return narrow;
}

VARIANT Child(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// The getter runs while the arguments are evaluated, so `variant` is already filled here. A role
// or state given as a string reads as 0. Clearing leaves the variant empty for the next getter.
long IntegerOf(HRESULT result, VARIANT& variant) {
    const long value = SUCCEEDED(result) && variant.vt == VT_I4 ? variant.lVal : 0;
    VariantClear(&variant);
    return value;
}
}  // namespace

Object::Object(HWND window) {
    void* found = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, &found)))
        object = static_cast<IAccessible*>(found);
}

Object::~Object() {
    if (object) object->Release();
}

Element Object::Read(long id) const {
    Element element;
    if (!object) return element;
    const VARIANT child = Child(id);
    BSTR text = nullptr;
    if (object->get_accName(child, &text) == S_OK) element.name = Narrow(text);
    text = nullptr;
    if (object->get_accDescription(child, &text) == S_OK) element.description = Narrow(text);
    text = nullptr;
    if (object->get_accValue(child, &text) == S_OK) element.value = Narrow(text);
    text = nullptr;
    if (object->get_accDefaultAction(child, &text) == S_OK) element.action = Narrow(text);
    VARIANT answer;
    VariantInit(&answer);
    element.role = IntegerOf(object->get_accRole(child, &answer), answer);
    element.state = IntegerOf(object->get_accState(child, &answer), answer);
    return element;
}

long Object::ChildCount() const {
    long count = -1;
    if (object) object->get_accChildCount(&count);
    return count;
}

std::vector<Element> Object::Children() const {
    std::vector<Element> children;
    const long count = ChildCount();
    if (count <= 0) return children;
    std::vector<VARIANT> found(static_cast<std::size_t>(count));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(object, 0, count, found.data(), &obtained))) return children;
    for (LONG i = 0; i < obtained; ++i) {
        // Children given as objects of their own (VT_DISPATCH) are skipped, so the result can be
        // shorter than ChildCount; VariantClear releases them.
        if (found[i].vt == VT_I4) children.push_back(Read(found[i].lVal));
        VariantClear(&found[i]);
    }
    return children;
}

EventRecorder::EventRecorder(DWORD processId) {
    // The list outlives each recorder, so events of an earlier one are dropped before the hook can
    // add new ones.
    received.clear();
    hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Record, processId, 0, WINEVENT_OUTOFCONTEXT);
}

EventRecorder::~EventRecorder() {
    if (hook) UnhookWinEvent(hook);
}

std::vector<Event> EventRecorder::Events() const { return received; }

void EventRecorder::Clear() {
    harness::Pause(50);
    received.clear();
}

// Searches everything received since the last Clear, so an event that came before the call counts
// at once.
bool EventRecorder::WaitFor(DWORD event, HWND window, LONG childId) const {
    return harness::WaitUntil([&] {
        for (const Event& e : received)
            if (e.event == event && e.window == window && e.objectId == OBJID_CLIENT &&
                (childId < 0 || e.childId == childId))
                return true;
        return false;
    });
}

}  // namespace msaa
