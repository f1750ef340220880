#pragma once
// The RPN engine's calculation: the common state and the value stack.
#include <memory>

#include "engine/CalcState.h"
#include "engine/ValueStack.h"

class RpnState : public CalcState {
public:
    RpnState() = default;
    // The copy has a stack of its own with the same values.
    RpnState(const RpnState& other) = default;
    RpnState& operator=(const RpnState&) = delete;
    // The common reset, then an empty stack.
    void Reset() override;
    std::unique_ptr<CalcState> Clone() const override;

    // Held in the state itself: a replay starts from a new state, and
    // making one costs no allocation beyond the stack's room.
    ValueStack stack;
};
