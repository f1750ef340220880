#pragma once
// What a screen reader says for a tape line: its accessible name, the line
// as the tape shows it (the number's display text, with its minus sign, a
// space and the two operator characters: "15  T", "-2.50  -", "7 +E"), and
// its description, the operator spelled out ("total", "plus", "break line"),
// so that a user who hears the tape knows what "T" stands for.
#include <string>

#include "tape/TapeLine.h"

// The line's accessible name. A line that shows no number (a blank, break or
// separator line) shows nothing, so its name is its description.
std::string TapeLineSpeechName(const TapeLine& line);

// The line's accessible description: the operator column in words. A column
// the words do not know is spelled as its characters ("operator Q").
std::string TapeLineSpeechDescription(const TapeLine& line);
