// The engine's key handling and arithmetic. Replay and re-entry of tape lines
// are in SyntaxReplay.cpp; functions, memory and statistics in
// SyntaxFunctions.cpp.
#include "engine/Syntax.h"

#include <cmath>

#include "base/SyntaxGlobals.h"
#include "engine/FinanceFormulas.h"
#include "entry/NumberField.h"
#include "entry/TrigBar.h"
#include "framework/Notice.h"
#include "numbers/NumberGlobals.h"
#include "tape/Tape.h"

namespace {
constexpr double Pi = 3.141592653589793;

bool IsDigit(std::uint16_t code) { return code >= '0' && code <= '9'; }

// Keys that work on the value shown; the others edit it, replace it, clear
// it or do not read it.
bool TakesShownValue(std::uint16_t code) {
    switch (code) {
    case '.': case ':': case 8: case '~': case 12: case 27: case 10: case ' ': case '\'':
    case 'C': case 'R': case 'u': case 'a': case 'c': case 'd': case 'm': case TrigId::Pi:
        return false;
    default:
        return !IsDigit(code);
    }
}

bool IsFunctionLetter(std::uint16_t code) {
    switch (code) {
    case 'D': case 'F': case 'I': case 'L': case 'N': case 'P': return true;
    default: return false;
    }
}

// Keys whose result replaces the value shown: statistics and the one-value
// functions.
bool IsValueFunction(std::uint16_t code) {
    switch (code) {
    case 'a': case 'c': case 'd': case 'm':
    case 'f': case 'l': case 'q': case 'r': case '!':
    case TrigId::Sin: case TrigId::Cos: case TrigId::Tan: case TrigId::Ln:
        return true;
    default:
        return false;
    }
}
}  // namespace

Syntax::Syntax(Tape& tape, MemBar& memory, NumberField& entry, TrigBar& trig)
    : entry(entry), tape(tape), memory(memory), state(std::make_unique<CalcState>()), trig(trig) {
    ShowResult(0.0, EntryState::Operator);
    // Errors are found by testing results (Evaluate), so nothing is installed.
    PendingError = nullptr;
}

Syntax::~Syntax() = default;

double Syntax::Apply(double x, std::uint16_t code) { return Accumulate(x, code); }

std::unique_ptr<CalcState> Syntax::NewState() { return std::make_unique<CalcState>(); }

bool Syntax::Input(std::uint16_t code) {
    // Only the key right after a recorded result carries it; an in-place edit
    // of the entry since makes its number typed.
    carrying = state->resultShown && !(entry.changed && !replaying);
    state->resultShown = false;
    if (TakesShownValue(code) && !std::isfinite(EntryValue())) {
        // A value no double holds (a line's value converted into smaller
        // units can overflow) goes no further than the error it would cause.
        ReportOutOfRange();
    } else if (IsDigit(code)) {
        if (state->entryState != EntryState::Typing)
            entry.StartWithDigit(static_cast<char>(code));
        else
            entry.AddChar(static_cast<char>(code));
        state->entryState = EntryState::Typing;
    } else if (IsValueFunction(code)) {
        ShowResult(Evaluate(EntryValue(), code), EntryState::Result);
    } else {
        switch (code) {
        case '.':
        case ':':
            if (state->entryState != EntryState::Typing) entry.SetValue(0.0, 0);
            entry.AddChar(static_cast<char>(code));
            state->entryState = EntryState::Typing;
            break;
        case 8:
            entry.Backspace();
            state->entryState = EntryState::Typing;
            break;
        case '~':
            entry.Negate();
            state->entryState = EntryState::Typing;
            break;
        case 12:
            ShowResult(0.0, EntryState::Result);
            break;
        case 27:
            ClearAll();
            PrintLine(0.0, TapeOpBreak, ' ', ' ');
            break;
        case 10:
        case ' ':
            if (!replaying) tape.Insert(std::make_unique<TapeLine>(0.0, code, 0, ' '));
            break;
        case '#':
            PrintOperand('#', 0, ' ');
            state->entryState = EntryState::Result;
            break;
        case '\'':
            ForceUnits(UnitsPlain);
            break;
        case 's':
            ShowResult(Evaluate(EntryValue(), 's'), EntryState::Operator);
            PrintLine(EntryValue(), 's', 'S', ' ');
            break;
        case 'A':
        case 'C':
        case 'R':
        case 'S':
            MemoryKey(code);
            break;
        case TrigId::Pi:
            ShowResult(Pi, EntryState::Result);
            break;
        case 'u':
            ReuseLines();
            break;
        default:
            if (state->pendingFunction == 0) {
                Key(code);
            } else if ((state->pendingFunction == 'R' || state->pendingFunction == 'I') && code != '=' &&
                       code != '%') {
                CurrentNotice().Beep();
                CurrentNotice().Show(0, EngineMessage::InsideFunction, "Warning", NoticeStyle::IconWarning);
            } else {
                PrintLine(EntryValue(), code, 0, ' ');
                ShowResult(Evaluate(EntryValue(), code), EntryState::Result);
                if (state->pendingFunction == 0 && code == '=') PrintLine(EntryValue(), 'T', 0, ' ');
            }
            break;
        }
    }
    carrying = false;
    return RecordError();
}

bool Syntax::RecordError() {
    if (!PendingError) return true;
    PrintLine(0.0, ' ', 0, ' ');
    PendingError = nullptr;
    return false;
}

void Syntax::ClearAll() {
    // A half-typed zero such as 0.00 is cleared too.
    if (EntryValue() == 0.0) entry.SetValue(0.0, 1);
    ShowResult(0.0, EntryState::Operator);
    state->Reset();
    trig.ResetInvHyp(0);
}

Syntax::Snapshot Syntax::TakeSnapshot() const {
    Snapshot snapshot;
    snapshot.state = state->Clone();
    snapshot.syntaxId = SyntaxId;
    snapshot.pendingUnits = PendingUnits;
    snapshot.restoreUnits = restoreUnits;
    return snapshot;
}

void Syntax::Restore(const Snapshot& snapshot) {
    if (snapshot.state) state = snapshot.state->Clone();
    PendingUnits = snapshot.pendingUnits;
    restoreUnits = snapshot.restoreUnits;
}

double Syntax::EntryValue() { return replaying ? state->displayValue : entry.GetValue(); }

void Syntax::ShowResult(double x, std::uint16_t newEntryState) {
    // A key that records the result it shows says so after this.
    state->resultShown = false;
    if (restoreUnits) {
        entry.number.SetFormat(Units);
        restoreUnits = false;
    }
    if (replaying)
        state->displayValue = x;
    else if (entry.GetValue() != x)
        entry.SetValue(x, 1);
    state->entryState = newEntryState;
}

void Syntax::PrintLine(double x, std::uint16_t op, char symbol, char prefix) {
    if (!replaying) {
        auto line = std::make_unique<TapeLine>(x, op, symbol, prefix);
        line->carried = carriedLine;
        tape.Append(std::move(line));
    }
    carriedLine = false;
    // Totals, subtotals and RPN entries show what they record.
    state->resultShown = op == 'T' || op == 's' || (op == '=' && symbol == 'E');
    if (PendingUnits != 0) {
        PendingUnits = 0;
        restoreUnits = true;
    }
}

void Syntax::PrintOperand(std::uint16_t op, char symbol, char prefix) {
    carriedLine = carrying;
    carrying = false;
    PrintLine(EntryValue(), op, symbol, prefix);
}

void Syntax::ForceUnits(UnitsCode code) {
    PendingUnits = code;
    entry.number.SetFormat(code);
    restoreUnits = false;
}

// Overflow, division by zero and invalid operations show up in the result as
// an infinity or NaN; functions with errors of their own set PendingError.
double Syntax::Evaluate(double x, std::uint16_t code) {
    double result;
    switch (code) {
    case 'a': case 'c': case 'd': case 'm':
        result = Statistic(code);
        break;
    case 'f': case 'l': case 'q': case 'r': case '!':
    case TrigId::Sin: case TrigId::Cos: case TrigId::Tan: case TrigId::Ln:
        result = Function(x, code);
        break;
    default:
        result = Apply(x, code);
        break;
    }
    if (!PendingError && !std::isfinite(result)) PendingError = EngineMessage::OutOfRange;
    if (!PendingError) return result;
    ReportPendingError();
    ClearAll();
    return 0.0;
}

// PendingError stays set for Input, which records the blank line.
void Syntax::ReportPendingError() {
    CurrentNotice().Beep();
    CurrentNotice().Show(MainWindowRef, PendingError, nullptr, NoticeStyle::IconWarning);
}

void Syntax::ReportOutOfRange() {
    PendingError = EngineMessage::OutOfRange;
    ReportPendingError();
    ClearAll();
}

double Syntax::Accumulate(double x, std::uint16_t code) {
    const double r = CollectOperand(x, code);
    if (state->pendingFunction != 0) return r;
    Number& accumulator = state->accumulator;
    switch (code) {
    case '+': return accumulator.Add(r);
    case '-': return accumulator.Subtract(r);
    case 'x': return accumulator.Multiply(r);
    case '/': return accumulator.Divide(r);
    case '=': return accumulator.Set(r);
    case '%': return r / 100.0;
    default:
        CurrentNotice().Beep();
        return accumulator.Value();
    }
}

// A function takes its first operand with its letter, the rate from the next
// value (ended with '%', which divides it by 100, or '='), I one operand more,
// and its last operand from the value after that; X^Y its exponent.
double Syntax::CollectOperand(double x, std::uint16_t code) {
    CalcState& s = *state;
    double result = x;
    switch (s.pendingFunction) {
    case '^':
        result = x = std::pow(s.op1, x);
        s.pendingFunction = 0;
        break;
    case 'R':
        if (code == '%') x /= 100.0;
        s.op2 = x;
        s.pendingFunction = s.functionLetter;
        break;
    case 'I':
        s.op3 = x;
        s.pendingFunction = 'i';
        break;
    case 'i':
        result = x = Invest(s.op1, s.op2, s.op3, x);
        s.pendingFunction = 0;
        break;
    case 'D': case 'F': case 'L': case 'N': case 'P':
        result = x = FinancialFunction(static_cast<char>(s.pendingFunction), s.op1, s.op2, x);
        s.pendingFunction = 0;
        break;
    default:
        break;
    }
    if (IsFunctionLetter(code)) {
        s.functionLetter = code;
        s.pendingFunction = 'R';
        s.op1 = x;
        result = x;
    } else if (code == '^') {
        s.pendingFunction = '^';
        s.op1 = x;
        result = x;
    }
    return result;
}
