/*
 * Clears or copies a calculation, stack included.
 */
#include "engine/RpnState.h"

void RpnState::Reset() {
    CalcState::Reset();
    stack = ValueStack();
}

// The caller owns the copy.
std::unique_ptr<CalcState> RpnState::Clone() const { return std::make_unique<RpnState>(*this); }
