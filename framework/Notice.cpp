#include "framework/Notice.h"

namespace {
// Until a program installs its own, reports go nowhere (and answer Cancel),
// so a stray report during start-up cannot crash.
class SilentNotice final : public Notice {
public:
    int Show(WindowRef, const char*, const char*, unsigned) override { return NoticeAnswer::Cancel; }
    void Beep() override {}
};

SilentNotice silent;
Notice* current = &silent;
}  // namespace

Notice& CurrentNotice() { return *current; }

void SetCurrentNotice(Notice* notice) { current = notice ? notice : &silent; }
