#pragma once
// Reads the packing list line by line from an open stream. A line holds at
// most PackingLineLimit characters before its line end ("\n", or "\r\n" when
// the stream is read in binary). A longer line is read to its end and
// reported as one Invalid entry, so that no part of it is ever taken as a
// name of its own.
#include <cstddef>
#include <cstdio>

#include "installer/PackingEntry.h"

constexpr std::size_t PackingLineLimit = 255;

class PackingListReader {
public:
    // Reads from `stream`, which stays open and is the caller's.
    explicit PackingListReader(std::FILE* stream) : stream(stream) {}

    // The next line's entry (blank lines included); false at the end of the
    // stream or on a read error, with `entry` unchanged.
    bool Next(PackingEntry& entry);

private:
    std::FILE* stream;
};
