#include "base/MenuChecks.h"

namespace {
// Before the main window installs its menu, check marks go nowhere.
class NoMenuChecks final : public MenuChecks {
public:
    void SetCheck(unsigned, bool) override {}
};

NoMenuChecks none;
MenuChecks* current = &none;
}  // namespace

MenuChecks& CurrentMenuChecks() { return *current; }

void SetCurrentMenuChecks(MenuChecks* checks) { current = checks ? checks : &none; }
