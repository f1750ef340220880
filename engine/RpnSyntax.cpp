#include "engine/RpnSyntax.h"

#include <cmath>

#include "engine/FinanceFormulas.h"
#include "framework/Notice.h"
#include "tape/Tape.h"

RpnSyntax::RpnSyntax(Tape& tape, MemBar& memory, NumberField& entry, TrigBar& trig)
    : Syntax(tape, memory, entry, trig) {
    state = std::make_unique<RpnState>();
}

std::unique_ptr<CalcState> RpnSyntax::NewState() { return std::make_unique<RpnState>(); }

void RpnSyntax::Key(std::uint16_t code) {
    switch (code) {
    case '=':
    case 'E': {
        // What Evaluate(v, '=') does: Input has refused a value that is not
        // finite, and pushing makes no other error.
        const double v = EntryValue();
        PrintOperand('=', 'E', ' ');
        Stack().Push(v);
        Live().entryState = EntryState::Result;
        break;
    }
    case '+': case '-': case 'x': case '/': case '^':
        OperatorStep(code, false);
        break;
    case 'D': case 'F': case 'I': case 'L': case 'N': case 'P':
        OperatorStep(code, true);
        break;
    case '%':
        ShowResult(Evaluate(EntryValue(), '%'), EntryState::Result);
        break;
    default:
        CurrentNotice().Beep();
        break;
    }
}

// With no number entered since the last operation, the last result is taken
// from the stack and the stack operand it meets is recorded (a function, whose
// operands are all on the stack, records the result it takes).
void RpnSyntax::OperatorStep(std::uint16_t code, bool function) {
    if (Live().entryState == EntryState::Operator) {
        const double a = Stack().Pop();
        const double b = function ? a : Stack().Top();
        PrintLine(b, code, 'E', static_cast<char>(code));
        ShowResult(Evaluate(a, code), EntryState::Operator);
    } else {
        const double a = EntryValue();
        PrintOperand(code, 0, ' ');
        ShowResult(Evaluate(a, code), EntryState::Operator);
    }
}

double RpnSyntax::Apply(double x, std::uint16_t code) {
    ValueStack& stack = Stack();
    switch (code) {
    case '=':
        stack.Push(x);
        return x;
    case '+': case '-': case 'x': case '/': {
        const double r = Combine(stack.Pop(), x, code);
        stack.Push(r);
        return r;
    }
    case '^': {
        const double r = std::pow(stack.Pop(), x);
        stack.Push(r);
        return r;
    }
    case '%':
        return x / 100.0;
    case 'D': case 'F': case 'L': case 'N': case 'P': {
        const double b = stack.Pop();
        const double a = stack.Pop();
        return FinancialFunction(static_cast<char>(code), a, b, x);
    }
    case 'I': {
        const double c = stack.Pop();
        const double b = stack.Pop();
        const double a = stack.Pop();
        return Invest(a, b, c, x);
    }
    case 's':
        return x;
    default:
        CurrentNotice().Beep();
        return 0.0;
    }
}

// The accumulator takes the stack operand, then meets x with the operator:
// what Accumulate does for '=' and then for the operator, without a pending
// function to collect operands for.
double RpnSyntax::Combine(double operand, double x, std::uint16_t code) {
    if (Live().pendingFunction != 0) {
        Accumulate(operand, '=');
        return Accumulate(x, code);
    }
    Number& accumulator = Live().accumulator;
    accumulator.Set(operand);
    switch (code) {
    case '+': return accumulator.Add(x);
    case '-': return accumulator.Subtract(x);
    case 'x': return accumulator.Multiply(x);
    default: return accumulator.Divide(x);
    }
}

// An operator followed by 'E' is an operand line. A blank line ("\n") stays
// a blank line whatever follows it in the text.
bool RpnSyntax::EnterText(std::uint16_t source, double x, const char* text) {
    if (!text || !*text) text = "E";
    if (text[0] != '\n' && text[1] == 'E') {
        const char op = text[0] == '*' ? 'x' : text[0];
        if (inserting || source == EntrySource::PasteNumbers)
            return tape.Insert(std::make_unique<TapeLine>(x, static_cast<unsigned char>(op), 'E', op));
        TapeLine operand(x, static_cast<unsigned char>(op), 'E', op);
        return ReplayLine(&operand, 0.0, 0);
    }
    return Syntax::EnterText(source, x, text);
}

// An operand line is rewritten with the stack operand its operator meets now;
// the stack is left as it was for the operator itself.
bool RpnSyntax::ReplayLine(TapeLine* line, double x, std::uint16_t code) {
    if (line && line->symbol == 'E' && line->prefix != ' ') {
        if (replaying) line->value.Set(Stack().Beneath());
        return Input(line->op);
    }
    return Syntax::ReplayLine(line, x, code);
}
