#pragma once
// The bytes of a tape file: the application's name with its NUL as the kind
// mark, the version as a 4-byte float, the line count as 2 bytes and one
// record per line (all little-endian). Files of version 2.01 or older hold
// 12-byte records without the unit family and format code. Nothing here
// shows a message: the callers say what a result means to the user.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tape/Tape.h"

class TapeFileFormat {
public:
    // The version the writer puts in every file: 16-byte line records.
    static constexpr float WrittenVersion = 3.1f;

    enum class ReadResult {
        Loaded,    // every counted line was read
        Foreign,   // the file does not start with the kind mark
        BadCount,  // the count is above TapeCapacity
        Damaged,   // the header or a counted line is cut short
    };
    // Reads a tape file from the stream's position up to and including its
    // last counted line; what follows is not read. `out` gets the lines only
    // when the result is Loaded, and is left as it was otherwise.
    static ReadResult ReadFile(std::FILE* in, std::vector<std::unique_ptr<TapeLine>>& out);
    // One line record in the layout of `version`; false on a short read or a
    // value that is no number (the line is then partly read).
    static bool ReadLine(std::FILE* in, float version, TapeLine& line);

    // Appends the bytes of a tape file that holds `lines`, first line first.
    static void AppendFile(std::string& out, const Tape::LineList& lines);
    // Appends one line record in the layout the writer uses.
    static void AppendLine(std::string& out, const TapeLine& line);
};
