// More of Syntax (engine/Syntax.h), kept apart from Syntax.cpp for its length.
// The one-value functions, the memory keys and the statistics over selected
// tape lines.
#include <cmath>
#include <vector>

#include "base/SyntaxGlobals.h"
#include "engine/Syntax.h"
#include "entry/MemBar.h"
#include "entry/NumberEdit.h"
#include "entry/NumberField.h"
#include "entry/TrigBar.h"
#include "framework/Notice.h"
#include "numbers/NumberGlobals.h"
#include "tape/Tape.h"

namespace {
// Above this the product leaves the double range long before it ends.
constexpr double LargestFactorialArgument = 175.0;

double Factorial(double x) {
    if (x != std::floor(x) || x < 0.0) {
        PendingError = EngineMessage::Factorial;
        return 0.0;
    }
    if (x > LargestFactorialArgument) {
        PendingError = EngineMessage::OutOfRange;
        return 0.0;
    }
    double product = 1.0;
    for (; x > 1.0; x -= 1.0) product *= x;
    return product;
}
}  // namespace

// '!' is the factorial's own sign and computes it as N! ('f') does.
double Syntax::Function(double x, std::uint16_t code) {
    switch (code) {
    case 'r': return 1.0 / x;
    case 'q': return std::sqrt(x);
    case 'f':
    case '!': return Factorial(x);
    case 'l': return trig.TakeInverse() ? std::pow(10.0, x) : std::log10(x);
    case TrigId::Ln: return trig.TakeInverse() ? std::exp(x) : std::log(x);
    default: return trig.Compute(x, code);
    }
}

// M+ and MS store from a number being edited in place, MR recalls into it.
// An M+ that would overflow leaves the memory as it was and is reported as a
// computation error.
void Syntax::MemoryKey(std::uint16_t code) {
    NumberEdit* edit = ActiveNumberEdit();
    switch (code) {
    case 'A': {
        const double x = edit ? edit->GetValue() : EntryValue();
        if (std::isfinite(memory.Memory() + x)) {
            memory.Add(x);
        } else {
            PendingError = EngineMessage::OutOfRange;
            ReportPendingError();
        }
        break;
    }
    case 'S':
        memory.Set(edit ? edit->GetValue() : EntryValue());
        break;
    case 'C':
        memory.Clear();
        break;
    default:
        if (edit)
            edit->ReplaceAndCommit(entry.number.GetFormat().Format(memory.Memory(), 0, true), 'R');
        else
            ShowResult(memory.Memory(), EntryState::Result);
        break;
    }
}

// Lines that show no number (blank and break lines) are not counted. The
// adding machine records subtracted amounts as positive numbers on '-' lines,
// so there they count negative.
double Syntax::Statistic(std::uint16_t code) {
    std::vector<TapeLine*> selected;
    int n = tape.SelectedLines(selected);
    double sum = 0.0;
    double squares = 0.0;
    for (const TapeLine* line : selected) {
        if (line->symbol == ' ') {
            --n;
            continue;
        }
        double v = line->value.ValueIn(Units);
        if (SyntaxId == SyntaxIds::AddingMachine && line->symbol == '-') v = -v;
        sum += v;
        if (code == 'd') squares += v * v;
    }
    if (n == 0) {
        CurrentNotice().Show(MainWindowRef, EngineMessage::NoValidLines, "Warning", NoticeStyle::IconInformation);
        return 0.0;
    }
    switch (code) {
    case 'a': return sum / n;
    case 'c': return n;
    case 'm': return sum;
    default: {
        if (n == 1) return 0.0;
        const double mean = sum / n;
        return std::sqrt(std::fabs(squares - n * (mean * mean)) / (n - 1));
    }
    }
}
