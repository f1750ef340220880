/*
 * Joins a word for the syntax to a word for the time unit, both picked by switches with a default.
 */
#include "entry/SyntaxMark.h"

#include "base/SyntaxGlobals.h"

namespace {
const char* SyntaxWord(std::uint16_t syntaxId) {
    switch (syntaxId) {
    case SyntaxIds::AddingMachine: return "Add";
    case SyntaxIds::Rpn: return "RPN";
    default: return "Calc";
    }
}

// The base unit a time is counted in; null for plain numbers.
const char* UnitWord(UnitsCode units) {
    switch (units) {
    case UnitsSeconds: return "sec";
    case UnitsMinutes: return "min";
    case UnitsHours: return "hr";
    case UnitsDays: return "day";
    case UnitsYears: return "yr";
    default: return nullptr;
    }
}
}  // namespace

std::string SyntaxMark::Text(std::uint16_t syntaxId, UnitsCode units) {
    std::string text = SyntaxWord(syntaxId);
    // A null unit adds nothing: Rpn with UnitsHours gives "RPN hr", with plain numbers just "RPN".
    if (const char* unit = UnitWord(units)) text.append(" ").append(unit);
    return text;
}
