#pragma once
// A screen reader's view of a program, from this (another) process, through
// Microsoft Active Accessibility as oleacc gives it: a window's client object
// (AccessibleObjectFromWindow), its children (AccessibleChildren) with their
// names, descriptions, values, roles, states and default actions, and the
// WinEvents the program raises (SetWinEventHook, out of context, received
// while the driver waits).
#include "framework/Win32.h"
#include <oleacc.h>

#include <string>
#include <vector>

namespace msaa {

// COM for this thread while the object lives.
class ComThread {
public:
    ComThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComThread() { CoUninitialize(); }
};

// One element as a reader hears it: the object itself or one of its
// children (a simple element).
struct Element {
    std::string name;
    std::string description;
    std::string value;
    std::string action;
    long role = 0;
    long state = 0;
};

// A window's client object, with one reference held.
class Object {
public:
    explicit Object(HWND window);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool Valid() const { return object != nullptr; }
    IAccessible* Get() const { return object; }
    // The object itself (CHILDID_SELF) or child `id`.
    Element Read(long id = CHILDID_SELF) const;
    // Every child that AccessibleChildren gives, in order (simple elements).
    std::vector<Element> Children() const;
    long ChildCount() const;

private:
    IAccessible* object = nullptr;
};

struct Event {
    DWORD event;
    HWND window;
    LONG objectId;
    LONG childId;
};

// The WinEvents of one process from the moment the recorder is made.
class EventRecorder {
public:
    explicit EventRecorder(DWORD processId);
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    bool Hooked() const { return hook != nullptr; }
    // The events so far, and forgetting them.
    std::vector<Event> Events() const;
    void Clear();
    // Waits (pumping) until an event `event` of `window`'s client with
    // `childId` (any child for -1) arrived.
    bool WaitFor(DWORD event, HWND window, LONG childId = -1) const;

private:
    HWINEVENTHOOK hook = nullptr;
};

}  // namespace msaa
