/*
 * Counts the live scopes so that only the outermost calls Begin and End, passing End what Begin
 * returned. Replacing the current cursor meanwhile would send End to an object that never got
 * Begin.
 */
#include "tape/WaitCursor.h"

namespace {
class NoWaitCursor final : public WaitCursor {
public:
    std::uintptr_t Begin(WindowRef) override { return 0; }
    void End(std::uintptr_t) override {}
};

NoWaitCursor none;
WaitCursor* current = &none;
int scopes = 0;  // WaitCursorScope objects alive
}  // namespace

WaitCursorScope::WaitCursorScope(WindowRef window) : outermost(scopes++ == 0) {
    if (outermost) previous = CurrentWaitCursor().Begin(window);
}

WaitCursorScope::~WaitCursorScope() {
    --scopes;
    if (outermost) CurrentWaitCursor().End(previous);
}

WaitCursor& CurrentWaitCursor() { return *current; }

void SetCurrentWaitCursor(WaitCursor* cursor) { current = cursor ? cursor : &none; }
