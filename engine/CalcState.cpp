/*
 * Clears and copies a calculation's state.
 */
#include "engine/CalcState.h"

#include "numbers/NumberGlobals.h"

CalcState::CalcState() : accumulator(0.0, Units) {}

void CalcState::Reset() {
    op1 = op2 = op3 = 0.0;
    amount = 0.0;
    lastOp = '=';
    product = 0.0;
    displayValue = 0.0;
    pendingFunction = 0;
    functionLetter = 0;
    entryState = EntryState::Operator;
    accumulator.Set(0.0);
    productRegister = 0.0;
    resultShown = false;
}

// This copies the fields of CalcState only, so a derived state must override Clone to keep its
// own.
std::unique_ptr<CalcState> CalcState::Clone() const { return std::make_unique<CalcState>(*this); }
