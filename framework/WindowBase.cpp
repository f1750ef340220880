/*
 * Threads the registry through the objects themselves: linking and unlinking need no allocation or
 * search, while a lookup walks from the newest object to the oldest.
 */
#include "framework/WindowBase.h"

WindowBase* WindowBase::head = nullptr;

WindowBase::WindowBase() : next(head) {
    if (head) head->prev = this;
    head = this;
}

WindowBase::~WindowBase() {
    if (head == this) head = next;
    else if (prev) prev->next = next;
    if (next) next->prev = prev;
}

WindowBase* WindowBase::FindByHandle(HWND window) {
    for (WindowBase* object = head; object; object = object->next) {
        if (object->handle == window) return object;
    }
    return nullptr;
}
