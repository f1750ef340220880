#include "tape/WaitCursor.h"

namespace {
class NoWaitCursor final : public WaitCursor {
public:
    std::uintptr_t Begin(WindowRef) override { return 0; }
    void End(std::uintptr_t) override {}
};

NoWaitCursor none;
WaitCursor* current = &none;
}  // namespace

WaitCursor& CurrentWaitCursor() { return *current; }

void SetCurrentWaitCursor(WaitCursor* cursor) { current = cursor ? cursor : &none; }
