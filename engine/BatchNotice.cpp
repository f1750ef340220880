/*
 * Swaps itself in for the current Notice and restores that one at its end, so nested instances
 * must end in reverse order.
 */
#include "engine/BatchNotice.h"

BatchNotice::BatchNotice() : outer(CurrentNotice()) { SetCurrentNotice(this); }

BatchNotice::~BatchNotice() { SetCurrentNotice(&outer); }

int BatchNotice::Show(WindowRef owner, const char* text, const char* caption, unsigned style) {
    if (shown) return NoticeAnswer::Ok;
    shown = true;
    return outer.Show(owner, text, caption, style);
}

void BatchNotice::Beep() {
    if (beeped) return;
    beeped = true;
    outer.Beep();
}
