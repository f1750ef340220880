#pragma once
// What long file and printer operations need from the shell: the mouse
// captured by a window and the wait cursor shown until the operation is done.
// The shell answers with SetCapture/SetCursor(IDC_WAIT) and their undoing;
// unit tests with a recording fake.
#include <cstdint>

#include "framework/Notice.h"

class WaitCursor {
public:
    // Captures the mouse for `window` and shows the wait cursor; returns the
    // cursor shown before, for End.
    virtual std::uintptr_t Begin(WindowRef window) = 0;
    // Shows `previous` again and releases the capture.
    virtual void End(std::uintptr_t previous) = 0;

protected:
    ~WaitCursor() = default;
};

// The one WaitCursor the core uses; until a program installs its own, nothing
// is shown.
WaitCursor& CurrentWaitCursor();
void SetCurrentWaitCursor(WaitCursor* cursor);

// The wait cursor for the life of the object. One inside another (a batch
// of entries inside a file import) leaves the outer one's cursor and capture
// alone.
class WaitCursorScope {
public:
    explicit WaitCursorScope(WindowRef window);
    ~WaitCursorScope();
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;

private:
    bool outermost;
    std::uintptr_t previous = 0;
};
