#pragma once
// The pocket calculator: each operator is applied when the next one is
// pressed, strictly left to right (2 + 3 x 4 = gives 20). An operator records
// the value it was pressed on; = also records the result as a total.
#include "engine/Syntax.h"

class CalculatorSyntax : public Syntax {
public:
    using Syntax::Syntax;

    void Key(std::uint16_t code) override;
    double Apply(double x, std::uint16_t code) override;
};
