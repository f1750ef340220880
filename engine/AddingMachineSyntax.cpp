/*
 * Works a desk adding machine on two registers: + and - feed the accumulator, while x, /, = and %
 * chain through productRegister, with lastOp holding the operator that waits for its right
 * operand. Key prints the tape lines and shows what Evaluate returns; Apply does the arithmetic.
 * The entryState left by one key decides what the next + or - means. EnterText and ReplayLine
 * bring in text and recorded lines.
 */
#include "engine/AddingMachineSyntax.h"

#include "entry/NumberField.h"
#include "framework/Notice.h"
#include "tape/Tape.h"

void AddingMachineSyntax::Key(std::uint16_t code) {
    switch (code) {
    case '+': case '-':
        AddOrSubtract(code);
        break;
    case 'x': case '/':
        Product(code);
        break;
    case '=':
        // An open product is finished first; Apply then leaves lastOp at '=', so a second = takes
        // the other branch and totals the accumulator.
        if (Live().lastOp == 'x' || Live().lastOp == '/') {
            Product('=');
            PrintLine(Live().product, 'T', 0, ' ');
        } else {
            Key('T');
        }
        break;
    case 'T':
        ShowResult(Evaluate(EntryValue(), 'T'), EntryState::Result);
        PrintLine(EntryValue(), 'T', 0, ' ');
        break;
    case '%':
        PrintOperand('%', 0, ' ');
        ShowResult(Evaluate(EntryValue(), '%'), EntryState::Percentage);
        PrintLine(EntryValue(), 'T', 0, ' ');
        break;
    case 'D': case 'F': case 'I': case 'L': case 'N': case 'P': case '^':
        PrintOperand(code, 0, ' ');
        ShowResult(Evaluate(EntryValue(), code), EntryState::Result);
        break;
    default:
        CurrentNotice().Beep();
        break;
    }
}

// A new amount (typed, or edited into the entry in place) goes into the total;
// with none since the last + or -, the last amount is entered again; right
// after a % result, the percentage is added to or taken from its base.
void AddingMachineSyntax::AddOrSubtract(std::uint16_t code) {
    CalcState& s = Live();
    if (entry.changed) {
        // Changing a % result ends the percentage: with lastOp at 0, Apply sends the amount to the
        // accumulator instead of combining it with productRegister.
        if (s.entryState == EntryState::Percentage) s.lastOp = 0;
        s.entryState = EntryState::Typing;
    }
    switch (s.entryState) {
    case EntryState::Percentage:
        // product still holds the base, as % does not store its result there. After 200 x 5 %, +
        // gives 200 + 10 = 210 and - gives 190; the accumulator is untouched.
        ShowResult(Evaluate(s.product, code), EntryState::Result);
        PrintLine(EntryValue(), code, '%', static_cast<char>(code));
        return;
    case EntryState::Operator:
        // The last amount again, not the value shown.
        PrintLine(s.amount, code, 0, ' ');
        break;
    default:
        if (s.lastOp == '%') s.lastOp = 0;
        s.amount = EntryValue();
        PrintOperand(code, 0, ' ');
        break;
    }
    // The Operator state makes a following + or - repeat amount: 5 + + + totals 15, where
    // repeating the shown value would give 20.
    ShowResult(Evaluate(s.amount, code), EntryState::Operator);
}

void AddingMachineSyntax::Product(std::uint16_t code) {
    PrintOperand(code, 0, ' ');
    const double r = Evaluate(EntryValue(), code);
    Live().product = r;
    ShowResult(r, EntryState::Result);
}

double AddingMachineSyntax::Apply(double x, std::uint16_t code) {
    CalcState& s = Live();
    if (code == 's') return s.accumulator.Value();
    if (code == 'T') {
        const double total = s.accumulator.Value();
        s.productRegister = 0.0;
        s.accumulator.Set(0.0);
        return total;
    }
    x = CollectOperand(x, code);
    // While a function still lacks an operand, x is handed back and neither register changes.
    if (s.pendingFunction != 0) return x;
    switch (code) {
    case '+':
    case '-':
        if (s.lastOp == '%') {
            s.productRegister = code == '+' ? x + s.productRegister : x - s.productRegister;
            s.lastOp = code;
            return s.productRegister;
        }
        return code == '+' ? s.accumulator.Add(x) : s.accumulator.Subtract(x);
    case '%':
        // The chain is then closed with the hundredth: 200 x 5 % multiplies 200 by 0.05, giving
        // 10.
        x /= 100.0;
        [[fallthrough]];
    case 'x':
    case '/':
    case '=':
        if (s.lastOp == 'x')
            s.productRegister *= x;
        else if (s.lastOp == '/')
            s.productRegister /= x;
        else
            s.productRegister = x;
        // code waits for the next operand; the operator applied above was the previous one.
        s.lastOp = code;
        return s.productRegister;
    default:
        CurrentNotice().Beep();
        return 0.0;
    }
}

// "+%" and "-%" make percentage lines; they always succeed, also when the tape
// refuses the line.
bool AddingMachineSyntax::EnterText(std::uint16_t source, double x, const char* text) {
    if (!text || !*text) text = "+";
    if ((text[0] == '+' || text[0] == '-') && text[1] == '%') {
        if (inserting || source == EntrySource::PasteNumbers) {
            tape.Insert(std::make_unique<TapeLine>(x, text[0], '%', text[0]));
        } else {
            TapeLine percentage(x, static_cast<std::uint16_t>(text[0]), '%', text[0]);
            ReplayLine(&percentage, 0.0, 0);
        }
        return true;
    }
    return Syntax::EnterText(source, x, text);
}

bool AddingMachineSyntax::ReplayLine(TapeLine* line, double x, std::uint16_t code) {
    if (line) code = line->op;
    CalcState& s = Live();
    bool result;
    switch (code) {
    case '+':
    case '-': {
        // Only a percentage line continues a % result.
        if (s.entryState == EntryState::Percentage && (!line || line->symbol != '%')) {
            s.entryState = EntryState::Result;
            s.lastOp = 0;
        }
        const bool percentage = s.entryState == EntryState::Percentage;
        if (!percentage) {
            if (line)
                RecallReplayed(line);
            else
                ShowResult(x, EntryState::Result);
        }
        result = Input(code);
        // A percentage line takes its recalculated value: if 200 becomes 300 in 200 x 5 % +, it
        // turns from 210 into 315.
        if (percentage && replaying && line) line->value.Set(EntryValue());
        break;
    }
    // Running T again after % would clear the accumulator: 100 + before 200 x 5 % must leave 100
    // there.
    case 'T':
        // After = or % the key has printed its own total, which this line is.
        result = lastReplayedOp == '=' || lastReplayedOp == '%' ? true : Input('T');
        if (replaying && line) line->value.Set(EntryValue());
        break;
    default:
        result = Syntax::ReplayLine(line, x, code);
        break;
    }
    lastReplayedOp = code;
    return result;
}
