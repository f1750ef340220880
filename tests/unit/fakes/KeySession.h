#pragma once
// A calculator session driven from outside, for the robustness and fuzz tests:
// key codes go to the engine as the main window passes them on, and the tape
// view's commands are made with the same core calls the shell's view makes
// (selecting in the list box, Delete, Insert Line, Make Break, an in-place
// edit of a line's number or operator column ended by its field, a
// recalculation request). After any step Violation() names the first bound
// or invariant that is broken, with the steps that led there.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/RpnSyntax.h"
#include "entry/OperatorText.h"
#include "tests/unit/fakes/EngineRig.h"
#include "tests/unit/fakes/RecordingLineEditor.h"

// The tape commands a session can make; the argument picks the line, the
// value or the operator text.
namespace TapeEdit {
enum Kind : unsigned {
    SelectOne,       // a click on one line
    ToggleOne,       // a Ctrl+click on one line
    SelectAll,
    DeselectAll,
    Delete,          // command 34
    InsertLine,      // command 35
    MakeBreak,       // command 374 on the first selected line
    EditNumber,      // a number typed over the first selected line's number
    EditOperator,    // operator keys typed over its operator column
    RecalculateAt,   // a recalculation request with the position on a line
    ReuseNumber,     // command 381
    KindCount
};
}  // namespace TapeEdit

template <class SyntaxType>
class KeySession {
public:
    explicit KeySession(std::uint16_t syntaxId) : syntaxId(syntaxId), rig(syntaxId) {}

    // One key code, as DispatchKey hands it to the engine.
    void Key(std::uint16_t code) {
        // Reuse Lines re-enters each selected line, which pushes at most once;
        // any other key pushes at most once.
        std::vector<TapeLine*> selected;
        const std::size_t pushes = code == 'u' ? std::max<std::size_t>(1, rig.tape.SelectedLines(selected)) : 1;
        const std::size_t before = StackSize();
        rig.engine->Input(code);
        stackLimit = before + pushes;
        Note("key " + std::to_string(code));
    }

    // One tape command (TapeEdit::Kind, taken modulo their count).
    void Edit(unsigned kind, unsigned argument) {
        // A recalculation restores the live stack, or replays the lines on a
        // fresh one: each line pushes at most once, and an operand line
        // replayed on an empty stack once more (the 0 it could not pop).
        stackLimit = std::max<std::size_t>(StackSize(), 2 * static_cast<std::size_t>(rig.tape.Count()));
        kind %= TapeEdit::KindCount;
        Note("edit " + std::to_string(kind) + " " + std::to_string(argument));
        TestTape& tape = rig.tape;
        const int count = tape.Count();
        switch (kind) {
        case TapeEdit::SelectOne:
            if (count > 0) {
                tape.box.selected.assign(tape.box.selected.size(), false);
                tape.box.selected[argument % static_cast<unsigned>(count)] = true;
            }
            break;
        case TapeEdit::ToggleOne:
            if (count > 0) tape.box.selected[argument % static_cast<unsigned>(count)].flip();
            break;
        case TapeEdit::SelectAll: tape.SelectAll(); break;
        case TapeEdit::DeselectAll: tape.DeselectAll(); break;
        case TapeEdit::Delete: tape.DeleteSelected(); break;
        case TapeEdit::InsertLine: tape.Insert(std::make_unique<TapeLine>(0.0, TapeOpBlank, 0, ' ')); break;
        case TapeEdit::MakeBreak: MakeBreak(); break;
        case TapeEdit::EditNumber: EditNumber(argument); break;
        case TapeEdit::EditOperator: EditOperator(argument); break;
        case TapeEdit::RecalculateAt:
            if (count > 0) {
                tape.SeekFirst();
                for (unsigned i = argument % static_cast<unsigned>(count); i > 0; --i) tape.SeekNext();
            }
            rig.engine->Recalculate();
            break;
        default: rig.engine->RecallLine(tape.FirstSelected()); break;
        }
    }

    // The first broken bound or invariant, or empty.
    std::string Violation() {
        const std::string what = FirstViolation();
        if (what.empty()) return what;
        std::string steps;
        for (const std::string& step : recent) steps += "\n  " + step;
        return what + "; last steps:" + steps;
    }

    std::size_t StackSize() {
        if constexpr (std::is_base_of_v<RpnSyntax, SyntaxType>)
            return rig.engine->Stack().Size();
        else
            return 0;
    }

    const std::uint16_t syntaxId;
    EngineRig<SyntaxType> rig;

private:
    // The view's Make Break: the first selected line becomes a break line and
    // the tape is recalculated after it.
    void MakeBreak() {
        TapeLine* line = rig.tape.BeginLineEdit();
        if (!line) return;
        rig.tape.SetLineEditor(nullptr);
        line->op = TapeOpBreak;
        line->prefix = ' ';
        line->symbol = ' ';
        line->value.Set(0.0);
        rig.host.RequestRecalculation();
    }

    // The view refuses to edit a calculated value; its edit stays open with
    // no editor until the next command ends it, as in the shell.
    void EditNumber(unsigned argument) {
        TapeLine* line = rig.tape.BeginLineEdit();
        if (!line) return;
        rig.tape.SetLineEditor(nullptr);
        if (Tape::IsCalculated(*line)) return;
        const double value = EditedValue(argument);
        const bool changed = value != line->value.Value();
        rig.tape.SetLineEditor(std::unique_ptr<LineEditor>(RecordingLineEditor::Number(value, changed)));
        EndFieldEdit(changed);
    }

    // One to three of the keys the operator field accepts, committed as the
    // field commits its text.
    void EditOperator(unsigned argument) {
        static const char keys[] = " +-x*/%^=sLPIFDNSTE#";
        TapeLine* line = rig.tape.BeginLineEdit();
        if (!line) return;
        rig.tape.SetLineEditor(nullptr);
        constexpr unsigned choices = sizeof keys - 1;
        char typed[4] = {};
        unsigned rest = argument / 3;
        for (unsigned i = 0; i <= argument % 3; ++i, rest /= choices) typed[i] = keys[rest % choices];
        OperatorColumn column{{line->prefix, line->symbol, '\0'}, line->op};
        const bool changed = CommitOperatorText(typed, column, syntaxId);
        rig.tape.SetLineEditor(std::unique_ptr<LineEditor>(
            RecordingLineEditor::Operator(column.text[0], column.text[1], column.code, changed)));
        EndFieldEdit(changed);
    }

    // The field tells the main window that its edit ended (2004), which
    // recalculates a change and otherwise ends the tape's edit untaken.
    void EndFieldEdit(bool changed) {
        if (changed)
            rig.engine->Recalculate();
        else
            rig.tape.EndLineEdit(false, true);
    }

    static double EditedValue(unsigned argument) {
        static const double values[] = {0.0, 1.0, -1.0, 0.5, 100.0, 1e15, -1e15, 1e300, -1e300,
                                        1.7976931348623157e308, 5e-324, 1e-300};
        constexpr unsigned listed = sizeof values / sizeof values[0];
        if (argument % 16 < listed) return values[argument % 16];
        const double whole = static_cast<double>(argument % 20001) - 10000.0;
        return argument & 16 ? whole : whole / 100.0;
    }

    static bool ShowsNonNumber(std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
    }

    std::string FirstViolation() {
        const TestTape& tape = rig.tape;
        if (tape.Count() > TapeCapacity) return "the tape holds " + std::to_string(tape.Count()) + " lines";
        std::vector<LineId> ids;
        for (const auto& line : tape.Lines()) {
            ids.push_back(Tape::IdOf(line.get()));
            if (!std::isfinite(line->value.Value()) || ShowsNonNumber(line->value.Text()))
                return std::string("a tape line shows ") + line->value.Text();
        }
        if (ids != tape.box.items) return "the list box does not hold the tape's lines";
        if (tape.EditingLine() && tape.IndexOf(tape.EditingLine()) < 0) return "the edited line has left the tape";
        if (rig.engine->Replaying()) return "the engine is still replaying";

        if (!std::isfinite(rig.entry.GetValue()) || ShowsNonNumber(rig.Display()))
            return "the entry shows " + rig.Display();
        if (rig.entry.GetText().size() > LongestTypedForm)
            return "the typed number has " + std::to_string(rig.entry.GetText().size()) + " characters";
        if (!std::isfinite(rig.memory.Memory())) return "the memory holds a non-finite value";
        const CalcState& s = rig.State();
        for (double v : {s.accumulator.Value(), s.productRegister, s.product, s.amount, s.displayValue})
            if (!std::isfinite(v)) return "a register of the live state holds a non-finite value";

        if (StackSize() > stackLimit)
            return "the stack grew to " + std::to_string(StackSize()) + ", more than " +
                   std::to_string(stackLimit) + " pushes allow";
        if constexpr (std::is_base_of_v<RpnSyntax, SyntaxType>) {
            for (ValueStack values = rig.engine->Stack(); values.Size() > 0;)
                if (!std::isfinite(values.Pop())) return "the stack holds a non-finite value";
        }
        return {};
    }

    void Note(std::string step) {
        recent.push_back(std::move(step));
        if (recent.size() > 24) recent.pop_front();
    }

    // Typing stops at NumberField::MaxTypedLength; a value shown (a recalled
    // line) is typed out without an exponent: at most 309 whole digits, or
    // "0." and 323 zeros before 14 significant digits.
    static constexpr std::size_t LongestTypedForm = 2 + 323 + 14;

    std::size_t stackLimit = 0;
    std::deque<std::string> recent;
};
