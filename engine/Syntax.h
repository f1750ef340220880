#pragma once
// The calculation engine: turns key codes into arithmetic on its live
// CalcState, shows results on the entry line and records each step as a tape
// line. Each line keeps the key that made it, so stretches of tape can be fed
// through the engine again (Recalculate, ReuseLines). The three syntaxes
// derive from it; the main window makes one at a time and replaces it when the
// syntax changes. The tape, the entry, the memory and the trigonometry state
// are shared with the main window, which outlives every engine.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/CalcState.h"
#include "numbers/Units.h"

class MemBar;
class NumberField;
class Tape;
class TapeLine;
class TrigBar;

// Where an entered batch of numbers comes from.
namespace EntrySource {
constexpr std::uint16_t Paste = 33;          // Paste, and imported files
constexpr std::uint16_t PasteNumbers = 363;  // Paste Only Numbers
}  // namespace EntrySource

class Syntax {
public:
    Syntax(Tape& tape, MemBar& memory, NumberField& entry, TrigBar& trig);
    Syntax(const Syntax&) = delete;
    Syntax& operator=(const Syntax&) = delete;

    // ---- What each syntax makes of the keys (in this order) ----------------
    // An operator key, when no multi-operand function is waiting.
    virtual void Key(std::uint16_t code) = 0;
    // The arithmetic of an operator on x; the base collects function operands
    // and works on the accumulator (Accumulate).
    virtual double Apply(double x, std::uint16_t code);
    // One number of pasted or imported text with its operator text (one or
    // two characters, or null for none). False stops the batch.
    virtual bool EnterText(std::uint16_t source, double x, const char* text);
    // A fresh state for this syntax.
    virtual std::unique_ptr<CalcState> NewState();
    // Feeds a tape line (or, with none, x and code) through the engine as if
    // its number had been entered and its key pressed; while replaying,
    // calculated and carried lines get the value the engine arrives at.
    virtual bool ReplayLine(TapeLine* line, double x, std::uint16_t code);
    // Destroys the state.
    virtual ~Syntax();

    // ---- Entry points -------------------------------------------------------
    // Every key that calculates. False when an error was reported (a blank
    // line is then recorded). A key that works on the value shown while that
    // value is an infinity or NaN reports "Value Outside of Legal Range!"
    // instead. In a batch only its first error or refusal shows a box.
    bool Input(std::uint16_t code);
    // The clear key: entry 0, state reset, Inv and Hyp cleared.
    void ClearAll();
    // Reuse Number: the line's value (and its units) onto the entry line.
    // Nothing happens for none.
    void RecallLine(const TapeLine* line);
    // The number of a replayed line onto the entry, as RecallLine does; a
    // carried line instead takes the value the replay has arrived at (it is
    // rewritten with it) while replaying.
    void RecallReplayed(TapeLine* line);
    // Replays the segment of tape around the current position up to the next
    // break line (or the end) on a fresh state and rewrites its calculated
    // lines. Ended at a break line, the live calculation is restored as it
    // was; run to the end of the tape, the replayed one goes on. Asked for
    // while a replay runs, it runs once that replay has ended.
    void Recalculate();
    // Makes the calculation the one the tape stands at, as after loading it:
    // cleared (ClearAll), then the tape's last segment replayed (Recalculate
    // run to the end), so the next entry goes on from it. A tape that is
    // empty or ends in a break line leaves a fresh calculation.
    void Continue();
    // Re-enters the selected tape lines as new lines at the end of the tape.
    void ReuseLines();
    // Ave, Cnt, Sum or Dev ('a' 'c' 'm' 'd') of the selected tape lines.
    double Statistic(std::uint16_t code);

    // ---- Helpers shared with the financial calculators ----------------------
    // The value being worked on: the entry's, or the replayed one.
    double EntryValue();
    // Shows x as the result with the given entryState.
    void ShowResult(double x, std::uint16_t newEntryState);
    // Records a line (unless replaying) and ends a units override.
    void PrintLine(double x, std::uint16_t op, char symbol, char prefix);
    // PrintLine of the value shown, for an operator that takes it: the line
    // is marked carried when the key came right after a result the tape
    // recorded (CalcState::resultShown) and the number was not edited since.
    // Only the first such line of a key is marked.
    void PrintOperand(std::uint16_t op, char symbol, char prefix);

    // ---- Undo -----------------------------------------------------------------
    // The calculation as an undo step keeps it: a copy of the live state, the
    // syntax it belongs to (SyntaxId) and the units override in force.
    struct Snapshot {
        std::unique_ptr<CalcState> state;
        std::uint16_t syntaxId = 0;
        UnitsCode pendingUnits = 0;
        bool restoreUnits = false;
    };
    Snapshot TakeSnapshot() const;
    // Makes a copy of the snapshot's state the live one and puts its units
    // override back. The snapshot must be of this engine's syntax; the entry
    // line is left as it is.
    void Restore(const Snapshot& snapshot);

    // ---- For tests and the tape's owner --------------------------------------
    const CalcState& State() const { return *state; }
    bool Replaying() const { return replaying; }
    bool Inserting() const { return inserting; }

    // ==== Text import (engine/TextImport.cpp) ================================
    // This block belongs to the text import code, which declares its
    // operations here; it sets `inserting` around an entered batch.
    // Loads a tape file, or imports any other file as text; null asks for one.
    // The calculation then continues from the loaded tape (Continue).
    bool ImportFile(const char* name);
    // The kinds of text EnterData takes: the clipboard's code-page text
    // (CF_TEXT) and UTF-16LE text (CF_UNICODETEXT), and UTF-8 text.
    static constexpr unsigned KindText = 1;
    static constexpr unsigned KindUnicodeText = 13;
    static constexpr unsigned KindUtf8Text = 0x100;
    // Enters a batch: text of one of the kinds above (read up to its NUL,
    // at most `size` bytes), otherwise the tape-lines clipboard block of
    // `size` bytes.
    bool EnterData(const void* data, std::size_t size, unsigned kind, std::uint16_t source);
    // EnterText of a number of entered data, unless no double holds it (more
    // digits than a double carries, or an infinity or NaN in a tape-lines
    // block): that one is reported as an out-of-range value is, becomes no
    // line and stops the batch (false).
    bool EnterNumber(std::uint16_t source, double x, const char* text);
    // Gives a pasted record's note (operator `op`) to the line the record
    // put on the tape, unless that line has a note already.
    void GiveNote(const std::string& note, const char* op);
    // Enters the numbers found in NUL-terminated UTF-8 text, each with the
    // operator written after it, and its empty lines as blank lines. The
    // decimal character is the one the text settles, else the locale's; an
    // unclear text asks the user (CurrentDecimalQuestion) once in a run, and
    // a cancelled question enters nothing and is true.
    bool ParseText(const char* text, std::uint16_t source);
    // Enters the numbers of normalised text (ForeignText::Normalize) read
    // with `decimal` as its decimal character, as ParseText says.
    bool ParseNumbers(const char* text, char decimal, std::uint16_t source);
    // Enters the empty lines in start..end (inclusive) before a number: each
    // line break counts, except the one that ended the previous number's
    // line (`first` is set before the text's first number). False when an
    // entry failed.
    bool PassBlankLines(const char* start, const char* end, std::uint16_t source, bool first);
    // ==== End of text import ================================================

protected:
    // Statistic, a one-value function or Apply; an error found on
    // the way is reported here (beep, box, engine cleared) and gives 0.
    double Evaluate(double x, std::uint16_t code);
    // The base Apply: function operands, then the accumulator.
    double Accumulate(double x, std::uint16_t code);
    // Collects the operands of the financial functions and of X^Y.
    double CollectOperand(double x, std::uint16_t code);
    // The end of Input: with PendingError set, a blank line is recorded, the
    // error is cleared and the result is false; otherwise true.
    bool RecordError();
    // "Value Outside of Legal Range!" is reported as Evaluate reports an
    // error (beep, box, engine cleared); PendingError stays set.
    void ReportOutOfRange();
    // The next number (and the line recorded for it) takes `code`.
    void ForceUnits(UnitsCode code);
    // Makes `other` the live state and hands back the previous one; with no
    // other state nothing happens and null is returned.
    std::unique_ptr<CalcState> SwapState(std::unique_ptr<CalcState> other);
    CalcState& Live() { return *state; }

    NumberField& entry;
    Tape& tape;
    MemBar& memory;
    // op of the last line given to ReplayLine by a replay or a reuse.
    std::uint16_t lastReplayedOp = 0;

private:
    double Function(double x, std::uint16_t code);
    // One recalculation (Recalculate without the wait for a running one).
    void ReplaySegment();
    void MemoryKey(std::uint16_t code);
    void ReportPendingError();

protected:
    std::unique_ptr<CalcState> state;
    bool replaying = false;
    // Entered lines go before the selected tape line (text import).
    bool inserting = false;
    TrigBar& trig;
    // The entry goes back to the format of Units at the next ShowResult.
    bool restoreUnits = false;

private:
    // A reuse is running (a reused line cannot start another one).
    bool reusing = false;
    // The key being handled came right after a recorded result: its first
    // PrintOperand marks its line carried.
    bool carrying = false;
    // The next line PrintLine records is carried.
    bool carriedLine = false;
    // A recalculation was asked for while one was replaying.
    bool recalculateAgain = false;
};
