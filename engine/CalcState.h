#pragma once
// The calculation an engine is in the middle of. The engine owns one live
// state; a recalculation of the tape runs on a fresh one and then either
// restores the live state it set aside or keeps the replayed one.
#include <cstdint>
#include <memory>

#include "numbers/Number.h"

// entryState values.
namespace EntryState {
constexpr std::uint16_t Typing = 0;       // a number is being typed
constexpr std::uint16_t Result = 1;       // a result is shown
constexpr std::uint16_t Percentage = 2;   // an adding-machine % result is shown
constexpr std::uint16_t Operator = 3;     // an operator was just applied
}  // namespace EntryState

class CalcState {
public:
    // The accumulator is made in the current Units.
    CalcState();
    virtual ~CalcState() = default;
    virtual void Reset();
    // A copy of the same kind, as a whole (an undo step keeps one).
    virtual std::unique_ptr<CalcState> Clone() const;

    // Operands collected by a multi-operand function.
    double op1 = 0.0;
    double op2 = 0.0;
    double op3 = 0.0;
    // Adding machine: the last amount entered with + or - (repeated by a
    // second + or -).
    double amount = 0.0;
    // Calculator: the pending two-operand operator; adding machine: the last
    // operator of the product chain.
    std::uint16_t lastOp = '=';
    // Adding machine: the last result of x / =.
    double product = 0.0;
    // The value shown while this state is not on the entry line (during
    // replay, and while set aside).
    double displayValue = 0.0;
    // 0, or the function waiting for an operand: 'R' the rate, a function
    // letter its last operand, 'I' the third operand of I, '^' the exponent.
    std::uint16_t pendingFunction = 0;
    // The function letter that continues after 'R'.
    std::uint16_t functionLetter = 0;
    std::uint16_t entryState = EntryState::Operator;
    Number accumulator;
    // Adding machine: the x / % chain.
    double productRegister = 0.0;
    // The value shown is the one the tape's last line has just recorded as a
    // result (a total, a subtotal, an RPN entry), so a replay arrives at it
    // there: an operator that records it next marks its line carried.
    bool resultShown = false;
};
