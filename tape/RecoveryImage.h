#pragma once
// What the recovery file holds, so that a tape survives a program that did
// not close normally: a tape file of the tape's lines, then the entry line's
// number as one more line record, then the tape's file flags as 2 bytes (bit
// 0 modified, bit 1 foreign), its file name as a text with a NUL, and the
// tape's trailer (TapeTrailer) when it has one. A tape file's reader stops
// after the counted lines, so the recovery file also opens as an ordinary
// tape.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/WorkingFile.h"
#include "tape/Tape.h"
#include "tape/TapeLine.h"

// A tape as the recovery file gave it back.
struct RecoveredTape {
    std::vector<std::unique_ptr<TapeLine>> lines;
    // The entry line's number, in a blank line's record.
    TapeLine entry{0.0, TapeOpBlank, ' ', ' '};
    std::string path;  // empty: the tape had no file name
    bool modified = false;
    bool foreign = false;
    std::uint16_t syntaxId = 261;  // the syntax the tape was made in
    bool trailerWhole = true;      // false: the trailer was damaged and left out
};

class RecoveryImage {
public:
    // The bytes of the recovery file for the tape's lines, the entry's
    // number, the tape's file and the syntax in use. Empty when there is
    // nothing to keep: no line, an entry of 0, no file name and no unsaved
    // change.
    static std::string Make(const Tape::LineList& lines, const Number& entry, const FileSpec& file,
                            std::uint16_t syntaxId);
    // Reads a whole recovery file into `out`. False when it is not one, or is
    // cut short, or has anything but a trailer after the file name; `out` is
    // then left as it was. A damaged trailer keeps the tape, with
    // trailerWhole cleared.
    static bool Read(std::FILE* in, RecoveredTape& out);
};
