#pragma once
// One line of the packing list "PACKING.LST": "%d %s", a required flag
// (non-zero: the install fails without the file; 0: a support file) and the
// file's name, which holds no blanks. Text after the name is ignored, as the
// format reads it.
#include <string>
#include <string_view>

struct PackingEntry {
    enum class Kind {
        Blank,    // nothing but white space: no file
        File,     // a required flag and a plain file name
        Invalid,  // no number, no name, a name that is not a plain file name, or a line too long
    };

    Kind kind = Kind::Blank;
    // File and Invalid: the line's flag. A line whose number cannot be read
    // counts as required, so that a damaged list stops the install.
    bool required = true;
    // File: the name as listed. Invalid: what the message shows (the name
    // when there was one, else the line), cut and with control characters
    // shown as '?'.
    std::string name;
};

// The entry of one line (without its line end), as "%d %s" reads it: white
// space, a signed decimal number, white space, then the name up to the next
// white space. A name must pass IsPlainFileName.
PackingEntry ParsePackingLine(std::string_view line);

// An entry for a line longer than the list allows; its flag is read from
// what was kept of it.
PackingEntry OverlongPackingLine(std::string_view start);

// "Invalid file name in packing list: '%s'" for an Invalid entry.
std::string InvalidEntryMessage(const PackingEntry& entry);
