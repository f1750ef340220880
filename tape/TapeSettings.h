#pragma once
// The tape's four user settings in the settings file: shown ("History",
// default 1, with the check mark of "&Tape..."), the lines it shows
// ("HistLines", default 8), what happens to unsaved contents ("Exit
// Style", default 2: ask) and whether it shows the notes ("Show Notes",
// default 1). Read at start-up, written by Save Settings. A line
// count outside 1 to the tape's capacity or an exit style other than 0 to 2
// is read as the default; the configuration dialog keeps the line count it
// writes between 1 and what the screen has room for, resizing keeps it to
// what fits.
#include "tape/Tape.h"

void ReadTapeSettings(Tape& tape);
void WriteTapeSettings(Tape& tape);

// The tape's height in the main window. One line and the fixed part (the
// gap below the list and its two borders) in pixels.
struct TapeFrame {
    int lineHeight;
    int fixedPart;
};

// Shows as many whole lines as fit into `available` pixels and returns the
// height used; when not one line fits the tape is hidden and 0 returned.
// Hiding and showing go through Toggle, so the menu check mark follows.
int FitTapeToHeight(Tape& tape, int available, const TapeFrame& frame);
// The height the tape takes in the layout: 0 while hidden.
int TapeLayoutHeight(const Tape& tape, const TapeFrame& frame);
// How many whole lines fit into `available` pixels, at least 1.
int TapeLinesThatFit(int available, const TapeFrame& frame);
