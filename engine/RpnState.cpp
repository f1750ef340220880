#include "engine/RpnState.h"

RpnState::RpnState(const RpnState& other) : CalcState(other), stack(std::make_unique<ValueStack>(*other.stack)) {}

void RpnState::Reset() {
    CalcState::Reset();
    stack = std::make_unique<ValueStack>();
}

std::unique_ptr<CalcState> RpnState::Clone() const { return std::make_unique<RpnState>(*this); }
