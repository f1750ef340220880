#include "engine/CalculatorSyntax.h"

#include "framework/Notice.h"

void CalculatorSyntax::Key(std::uint16_t code) {
    switch (code) {
    case '+': case '-': case 'x': case '/': case '=':
        PrintOperand(code, 0, ' ');
        ShowResult(Evaluate(EntryValue(), code), EntryState::Operator);
        if (code == '=') PrintLine(EntryValue(), 'T', 0, ' ');
        break;
    case 'D': case 'F': case 'I': case 'L': case 'N': case 'P': case '^':
        PrintOperand(code, 0, ' ');
        ShowResult(Evaluate(EntryValue(), code), EntryState::Result);
        break;
    case '%':
        ShowResult(Evaluate(EntryValue(), '%'), EntryState::Result);
        break;
    default:
        CurrentNotice().Beep();
        break;
    }
}

// The pending operator (lastOp) is applied now, and this one waits for its
// right-hand operand; '%' and the functions work on the value alone.
double CalculatorSyntax::Apply(double x, std::uint16_t code) {
    switch (code) {
    case '%': case 'D': case 'F': case 'I': case 'L': case 'N': case 'P': case '^':
        return Accumulate(x, code);
    case 's':
        return x;
    default: {
        const double r = Accumulate(x, Live().lastOp);
        Live().lastOp = code;
        return r;
    }
    }
}
