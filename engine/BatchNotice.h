#pragma once
// The Notice a batch of entries (a paste, an import, a reuse, a
// recalculation) reports through while it runs: the first box, and the first
// beep, are passed on to the Notice that was current; later ones are left
// out, so that a batch of many lines says what went wrong with it once, not
// once a line. It is the current Notice from its construction to its end.
#include "framework/Notice.h"

class BatchNotice final : public Notice {
public:
    BatchNotice();
    ~BatchNotice();
    BatchNotice(const BatchNotice&) = delete;
    BatchNotice& operator=(const BatchNotice&) = delete;

    // The first box is shown and its answer returned; a later one shows
    // nothing and answers Ok.
    int Show(WindowRef owner, const char* text, const char* caption, unsigned style) override;
    // Only the first beep sounds.
    void Beep() override;

private:
    Notice& outer;
    bool shown = false;
    bool beeped = false;
};
