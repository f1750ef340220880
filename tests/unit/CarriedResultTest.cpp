// Lines whose number an operator took from the result shown (right after =,
// T, S or an RPN entry) are carried: a replay after an edit above gives them
// the value it arrives at, so the totals below follow. Typed numbers stay as
// typed, and typing a carried line's number makes it typed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "tests/unit/fakes/EngineRig.h"
#include "tests/unit/fakes/RecordingLineEditor.h"

namespace {
using Lines = std::vector<std::string>;

struct Case {
    const char* name;
    std::uint16_t syntax;
    const char* keys;
    Lines typed;                // the tape the keys make
    std::vector<int> carried;   // indices of its carried lines
    int editIndex;              // the line whose number is edited
    double editValue;
    Lines edited;               // the tape after the edit
};

const Case Cases[] = {
    {"calculator receipt with tax", SyntaxIds::Calculator, "10+20=x108%=",
     {"10| +", "20| =", "30| T", "blank", "30| x", "1.08| =", "32.4| T"}, {4}, 0, 15,
     {"15| +", "20| =", "35| T", "blank", "35| x", "1.08| =", "37.8| T"}},
    {"calculator total added on", SyntaxIds::Calculator, "2+3=+4=",
     {"2| +", "3| =", "5| T", "blank", "5| +", "4| =", "9| T"}, {4}, 1, 6,
     {"2| +", "6| =", "8| T", "blank", "8| +", "4| =", "12| T"}},
    {"calculator power result raised again", SyntaxIds::Calculator, "2^3=^2=",
     {"2| ^", "3| =", "8| T", "blank", "8| ^", "2| =", "64| T"}, {4}, 1, 2,
     {"2| ^", "2| =", "4| T", "blank", "4| ^", "2| =", "16| T"}},
    {"calculator number typed after a total", SyntaxIds::Calculator, "2+3=7x2=",
     {"2| +", "3| =", "5| T", "blank", "7| x", "2| =", "14| T"}, {}, 0, 4,
     {"4| +", "3| =", "7| T", "blank", "7| x", "2| =", "14| T"}},
    {"adding machine total multiplied", SyntaxIds::AddingMachine, "100+50+Tx1.08=",
     {"100| +", "50| +", "150| T", "blank", "150| x", "1.08| =", "162| T"}, {4}, 0, 200,
     {"200| +", "50| +", "250| T", "blank", "250| x", "1.08| =", "270| T"}},
    {"adding machine subtotal doubled", SyntaxIds::AddingMachine, "100+50+sx2=",
     {"100| +", "50| +", "150| S", "150| x", "2| =", "300| T"}, {3}, 1, 60,
     {"100| +", "60| +", "160| S", "160| x", "2| =", "320| T"}},
    {"adding machine product added", SyntaxIds::AddingMachine, "7+10x3=+T",
     {"7| +", "10| x", "3| =", "30| T", "blank", "30| +", "37| T"}, {5}, 2, 4,
     {"7| +", "10| x", "4| =", "40| T", "blank", "40| +", "47| T"}},
    {"adding machine amount repeated, not carried", SyntaxIds::AddingMachine, "100+s+T",
     {"100| +", "100| S", "100| +", "200| T"}, {}, 0, 5,
     {"5| +", "5| S", "100| +", "105| T"}},
    {"rpn entry taken by an operator", SyntaxIds::Rpn, "3=4=+",
     {"3| E", "4| E", "4| +"}, {2}, 1, 6,
     {"3| E", "6| E", "6| +"}},
    {"rpn entry entered twice, then multiplied", SyntaxIds::Rpn, "5==x",
     {"5| E", "5| E", "5| x"}, {1, 2}, 0, 7,
     {"7| E", "7| E", "7| x"}},
};

std::vector<int> CarriedOf(const Tape& tape) {
    std::vector<int> carried;
    int index = 0;
    for (const auto& line : tape.Lines()) {
        if (line->carried) carried.push_back(index);
        ++index;
    }
    return carried;
}

// Edits a line's number as the user does in place: the edit is taken and the
// tape recalculated.
template <class Rig>
void TypeIntoLine(Rig& rig, int index, double value) {
    rig.tape.box.Select({index});
    ASSERT_NE(rig.tape.BeginLineEdit(), nullptr);
    rig.tape.SetLineEditor(std::unique_ptr<LineEditor>(RecordingLineEditor::Number(value, true)));
    rig.tape.EndLineEdit(true, true);
}

template <class SyntaxType>
void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    EngineRig<SyntaxType> rig(c.syntax);
    rig.Keys(c.keys);
    EXPECT_EQ(rig.Lines(), c.typed);
    EXPECT_EQ(CarriedOf(rig.tape), c.carried);
    TypeIntoLine(rig, c.editIndex, c.editValue);
    EXPECT_EQ(rig.Lines(), c.edited);
    EXPECT_EQ(CarriedOf(rig.tape), c.carried);
}
}  // namespace

TEST(CarriedResult, FollowsAnEditAboveInEverySyntax) {
    for (const Case& c : Cases) {
        if (c.syntax == SyntaxIds::Calculator) Check<CalculatorSyntax>(c);
        if (c.syntax == SyntaxIds::AddingMachine) Check<AddingMachineSyntax>(c);
        if (c.syntax == SyntaxIds::Rpn) Check<RpnSyntax>(c);
    }
}

// A carried number typed over is the user's own from then on: it no longer
// follows the lines above, and the lines below follow it.
TEST(CarriedResult, TypingItsNumberMakesItTyped) {
    EngineRig<CalculatorSyntax> rig(SyntaxIds::Calculator);
    rig.Keys("10+20=x108%=");
    TypeIntoLine(rig, 4, 40);
    EXPECT_TRUE(CarriedOf(rig.tape).empty());
    EXPECT_EQ(rig.Lines()[6], "43.2| T");
    TypeIntoLine(rig, 0, 15);
    EXPECT_EQ(rig.Lines(), (Lines{"15| +", "20| =", "35| T", "blank", "40| x", "1.08| =", "43.2| T"}));
}

// Re-entered lines are entered with the numbers they show, as typed ones: a
// reused carried line does not take the total before it.
TEST(CarriedResult, ReusedLinesAreEnteredAsTheyRead) {
    EngineRig<CalculatorSyntax> rig(SyntaxIds::Calculator);
    rig.Keys("2+3=+4=");
    rig.tape.box.Select({4, 5});
    rig.Keys("u");
    const Lines lines = rig.Lines();
    EXPECT_EQ(Lines(lines.begin() + 7, lines.end()), (Lines{"blank", "5| +", "4| =", "9| T"}));
    EXPECT_EQ(CarriedOf(rig.tape), std::vector<int>{4});
}
