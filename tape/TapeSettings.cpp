#include "tape/TapeSettings.h"

#include "app/Settings.h"

void ReadTapeSettings(Tape& tape) {
    tape.ReadSettings();
    tape.visibleLines = CurrentSettings().ReadInt("HistLines", 8);
    tape.exitStyle = CurrentSettings().ReadInt("Exit Style", 2);
}

void WriteTapeSettings(Tape& tape) {
    tape.WriteSettings();
    CurrentSettings().WriteInt("HistLines", tape.visibleLines);
    CurrentSettings().WriteInt("Exit Style", tape.exitStyle);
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

int TapeLayoutHeight(const Tape& tape, const TapeFrame& frame) {
    return tape.visible ? tape.visibleLines * frame.lineHeight + frame.fixedPart : 0;
}
