#include "tape/TapeSettings.h"

#include "base/Settings.h"

namespace {
constexpr int DefaultTapeLines = 8;
constexpr int DefaultExitStyle = 2;  // ask
}  // namespace

// A stored value no dialog or resize could have written (a hand-edited or
// damaged file) gives the key's default instead of a tape of no lines or of
// more lines than it can hold, or an exit style nothing answers to.
void ReadTapeSettings(Tape& tape) {
    tape.ReadSettings();
    const int lines = CurrentSettings().ReadInt("HistLines", DefaultTapeLines);
    tape.visibleLines = lines >= 1 && lines <= TapeCapacity ? lines : DefaultTapeLines;
    const int exitStyle = CurrentSettings().ReadInt("Exit Style", DefaultExitStyle);
    tape.exitStyle = exitStyle >= 0 && exitStyle <= 2 ? exitStyle : DefaultExitStyle;
    tape.showNotes = CurrentSettings().ReadInt("Show Notes", 1) != 0;
}

void WriteTapeSettings(Tape& tape) {
    tape.WriteSettings();
    CurrentSettings().WriteInt("HistLines", tape.visibleLines);
    CurrentSettings().WriteInt("Exit Style", tape.exitStyle);
    CurrentSettings().WriteInt("Show Notes", tape.showNotes ? 1 : 0);
}

int FitTapeToHeight(Tape& tape, int available, const TapeFrame& frame) {
    const int forLines = available - frame.fixedPart;
    if (forLines < frame.lineHeight || frame.lineHeight <= 0) {
        if (tape.visible) tape.Toggle();
        return 0;
    }
    if (!tape.visible) tape.Toggle();
    tape.visibleLines = forLines / frame.lineHeight;
    return tape.visibleLines * frame.lineHeight + frame.fixedPart;
}

int TapeLinesThatFit(int available, const TapeFrame& frame) {
    if (frame.lineHeight <= 0) return 1;
    const int lines = (available - frame.fixedPart) / frame.lineHeight;
    return lines > 1 ? lines : 1;
}

int TapeLayoutHeight(const Tape& tape, const TapeFrame& frame) {
    return tape.visible ? tape.visibleLines * frame.lineHeight + frame.fixedPart : 0;
}
