#include "base/ComponentWindows.h"

namespace {
// Before the shell installs itself no window exists, so there is nothing to
// move or destroy.
class NoWindows final : public ComponentWindows {
public:
    void Move(WindowRef, int, int, int, int) override {}
    bool Exists(WindowRef) override { return false; }
    void Destroy(WindowRef) override {}
};

NoWindows none;
ComponentWindows* current = &none;
}  // namespace

ComponentWindows& CurrentComponentWindows() { return *current; }

void SetCurrentComponentWindows(ComponentWindows* windows) { current = windows ? windows : &none; }
