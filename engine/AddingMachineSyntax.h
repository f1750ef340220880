#pragma once
// The desk adding machine: + and - enter amounts into a running total (a
// second + adds the same amount again), T prints and clears the total, S
// prints a subtotal, x / = and % work on a separate product register, and a
// % result can be added to or taken from its base with + or -.
#include "engine/Syntax.h"

class AddingMachineSyntax : public Syntax {
public:
    using Syntax::Syntax;

    void Key(std::uint16_t code) override;
    double Apply(double x, std::uint16_t code) override;
    bool EnterText(std::uint16_t source, double x, const char* text) override;
    bool ReplayLine(TapeLine* line, double x, std::uint16_t code) override;

private:
    void AddOrSubtract(std::uint16_t code);
    void Product(std::uint16_t code);
};
