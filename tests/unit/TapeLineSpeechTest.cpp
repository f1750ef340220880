/*
 * Checks the words a tape line is spoken with: a name that follows what the line shows, and a
 * description that spells out its operator. Keys typed into a real engine of each syntax put lines
 * on its tape, and each line is turned into a name and description pair and compared in tape
 * order. Lines that the typed cases don't reach are built by hand in the second test.
 */
#include "tape/TapeLineSpeech.h"

#include <gtest/gtest.h>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
struct Spoken {
    std::string name;
    std::string description;
    // EXPECT_EQ on two vectors of Spoken needs this to compare their elements.
    bool operator==(const Spoken& other) const { return name == other.name && description == other.description; }
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Spoken; a failed
// case then prints both strings.
void PrintTo(const Spoken& s, std::ostream* out) { *out << '"' << s.name << "\" / \"" << s.description << '"'; }

// Types `keys` into an engine of the syntax and hears its tape back.
template <class SyntaxType>
std::vector<Spoken> Heard(std::uint16_t syntaxId, const char* keys) {
    // A new rig for each call, so no case hears lines left by an earlier one.
    EngineRig<SyntaxType> rig(syntaxId);
    rig.Keys(keys);
    std::vector<Spoken> heard;
    for (const auto& line : rig.tape.Lines())
        heard.push_back({TapeLineSpeechName(*line), TapeLineSpeechDescription(*line)});
    return heard;
}
}  // namespace

TEST(TapeLineSpeech, EachSyntaxsLinesAreHeardAsShownWithTheirOperatorSpelledOut) {
    struct Case {
        // The syntax is a template argument, so each row points at its own instantiation of Heard.
        // The id beside it has to name the same syntax.
        std::vector<Spoken> (*heard)(std::uint16_t, const char*);
        std::uint16_t syntax;
        const char* keys;
        std::vector<Spoken> expected;
    };
    // The operator takes two characters after a space, which is why "12  +" has two spaces and
    // "210 +%" one. 5% of 200 is 10, and the closing + or - gives 210 or 190. In RPN the second +
    // follows no typed number, so its line shows the operand 3.
    const Case cases[] = {
        {&Heard<CalculatorSyntax>, SyntaxIds::Calculator, "12+3=",
         {{"12  +", "plus"}, {"3  =", "equals"}, {"15  T", "total"}}},
        // A negative keeps its minus sign; Esc draws a break line.
        {&Heard<CalculatorSyntax>, SyntaxIds::Calculator, "2-5=\x1b",
         {{"2  -", "minus"}, {"5  =", "equals"}, {"-3  T", "total"}, {"break line", "break line"}}},
        {&Heard<CalculatorSyntax>, SyntaxIds::Calculator, "6x7/2=",
         {{"6  x", "times"}, {"7  /", "divided by"}, {"2  =", "equals"}, {"21  T", "total"}}},
        {&Heard<AddingMachineSyntax>, SyntaxIds::AddingMachine, "100+40-s",
         {{"100  +", "plus"}, {"40  -", "minus"}, {"60  S", "sub-total"}}},
        // After a total a separator line; a percentage added to its base.
        {&Heard<AddingMachineSyntax>, SyntaxIds::AddingMachine, "200x5%+",
         {{"200  x", "times"},
          {"5  %", "percent"},
          {"10  T", "total"},
          {"blank line", "blank line"},
          {"210 +%", "percentage added"}}},
        {&Heard<AddingMachineSyntax>, SyntaxIds::AddingMachine, "200x5%-",
         {{"200  x", "times"},
          {"5  %", "percent"},
          {"10  T", "total"},
          {"blank line", "blank line"},
          {"190 -%", "percentage taken off"}}},
        // RPN: Enter lines, and the stack operand an operator used.
        {&Heard<RpnSyntax>, SyntaxIds::Rpn, "3=4=5++",
         {{"3  E", "enter"}, {"4  E", "enter"}, {"5  +", "plus"}, {"3 +E", "stack operand of plus"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.heard(c.syntax, c.keys), c.expected) << "keys " << c.keys;
}

TEST(TapeLineSpeech, TimesNumberOnlyAndUnknownColumnsAreNamedAsDrawn) {
    DefaultNumberGlobals globals;
    // Times are heard in their fields, a negative one with its sign.
    TapeLine minutes(0, '+', 0, ' ');
    minutes.value.SetFormat(UnitsMinutes);
    // Here the value counts minutes: 90 is one hour and 30 minutes.
    minutes.value.Set(-90);
    EXPECT_EQ(TapeLineSpeechName(minutes), "-01:30  +");
    TapeLine seconds(0, 'T', 0, ' ');
    seconds.value.SetFormat(UnitsSeconds);
    // Here it counts seconds: 3725 = 1 x 3600 + 2 x 60 + 5.
    seconds.value.Set(3725);
    EXPECT_EQ(TapeLineSpeechName(seconds), "01:02:05  T");

    const TapeLine numberOnly(42, '#', 0, ' ');
    EXPECT_EQ(TapeLineSpeechName(numberOnly), "42  #");
    EXPECT_EQ(TapeLineSpeechDescription(numberOnly), "number only");

    const TapeLine loan(1000, 'L', 0, ' ');
    EXPECT_EQ(TapeLineSpeechDescription(loan), "loan");
    // 'Q' has no word of its own, so the description falls back to the character itself.
    const TapeLine odd(1, 'Q', 0, ' ');
    EXPECT_EQ(TapeLineSpeechDescription(odd), "operator Q");
    const TapeLine inserted(0, TapeOpBlank, 0, ' ');
    EXPECT_EQ(TapeLineSpeechName(inserted), "blank line");
}
