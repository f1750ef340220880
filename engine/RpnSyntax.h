#pragma once
// Reverse-Polish entry with an unbounded value stack: Enter ('=' or 'E')
// pushes the number shown; an operator combines the top of the stack with the
// number shown and pushes the result. An operator pressed right after another
// operation takes both operands from the stack and records the one it used as
// an operand line ('+E', 'xE', ...).
#include "engine/RpnState.h"
#include "engine/Syntax.h"

class RpnSyntax : public Syntax {
public:
    RpnSyntax(Tape& tape, MemBar& memory, NumberField& entry, TrigBar& trig);

    void Key(std::uint16_t code) override;
    double Apply(double x, std::uint16_t code) override;
    bool EnterText(std::uint16_t source, double x, const char* text) override;
    std::unique_ptr<CalcState> NewState() override;
    bool ReplayLine(TapeLine* line, double x, std::uint16_t code) override;

    // The live state's stack.
    ValueStack& Stack() { return static_cast<RpnState&>(Live()).stack; }

private:
    void OperatorStep(std::uint16_t code, bool function);
    // The arithmetic operator `code` (+ - x /) on the stack operand and x.
    double Combine(double operand, double x, std::uint16_t code);
};
