// The entry line's mark names the syntax, and the time unit while the units
// are a time; in plain numbers a typed colon is refused aloud.
#include <gtest/gtest.h>

#include "base/SyntaxGlobals.h"
#include "engine/CalculatorSyntax.h"
#include "entry/SyntaxMark.h"
#include "tests/unit/fakes/EngineRig.h"

TEST(SyntaxMark, NamesTheSyntaxAndTheTimeUnit) {
    struct Case {
        std::uint16_t syntax;
        UnitsCode units;
        const char* mark;
    } cases[] = {
        {SyntaxIds::Calculator, UnitsPlain, "Calc"},   {SyntaxIds::AddingMachine, UnitsPlain, "Add"},
        {SyntaxIds::Rpn, UnitsPlain, "RPN"},           {SyntaxIds::Calculator, UnitsSeconds, "Calc sec"},
        {SyntaxIds::AddingMachine, UnitsMinutes, "Add min"}, {SyntaxIds::Rpn, UnitsHours, "RPN hr"},
        {SyntaxIds::Calculator, UnitsDays, "Calc day"}, {SyntaxIds::Calculator, UnitsYears, "Calc yr"},
        {999, 7, "Calc"},
    };
    for (const Case& c : cases) EXPECT_EQ(SyntaxMark::Text(c.syntax, c.units), c.mark) << c.syntax << " " << c.units;
}

// A colon has no meaning in plain numbers: it beeps and the number stays as
// typed; in minutes it separates the hours.
TEST(PlainNumbers, AColonBeeps) {
    EngineRig<CalculatorSyntax> plain(SyntaxIds::Calculator);
    plain.Keys("7:45");
    EXPECT_EQ(plain.notice.beeps, 1);
    EXPECT_EQ(plain.Display(), "745");
}
