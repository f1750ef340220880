#pragma once
// What a tape file keeps beyond its line records, after the last counted
// line: the signature "PXTR", then chunks, each a 4-byte ASCII tag, a 4-byte
// little-endian payload length and the payload. A reader skips tags it does
// not know, so later additions need no new file version; a reader of the
// records alone never looks past the counted lines. Chunks:
//   "SYNX" the syntax the tape was made in (2 bytes, 261 262 or 263); none
//          means the calculator syntax (261), which every older file was
//          read in by default.
//   "CARR" the carried lines: one bit per counted line, line 0 in bit 0 of
//          the first byte, (count + 7) / 8 bytes.
//   "NOTE" the notes of the lines (TapeNotes).
// A tape with nothing to add (calculator syntax, no carried line, no note) has no
// trailer, and its file is byte for byte what it was before trailers.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tape/Tape.h"
#include "tape/TapeLine.h"

class TapeTrailer {
public:
    // The most bytes a trailer may take, signature included.
    static constexpr std::size_t Bound = 1 << 20;

    // Sets the chunk `tag` (4 characters) to `payload`, replacing one of the
    // same tag.
    void Put(const char* tag, std::string payload);
    // The payload of the chunk `tag`, or null when there is none.
    const std::string* Find(const char* tag) const;
    // True when the trailer holds no chunk.
    bool Empty() const { return chunks.empty(); }
    // Appends the trailer's bytes; nothing when it is Empty.
    void Append(std::string& out) const;

    enum class ReadResult {
        None,     // nothing follows the records: no trailer at all
        Read,     // a whole trailer was read
        Damaged,  // something follows that is no whole trailer
    };
    // Reads the trailer from the stream's position to its end. Bytes that do
    // not begin with the signature are no trailer of this program's and count
    // as None (an older file may carry anything there). On Damaged, `out`
    // holds the chunks read whole before the damage.
    static ReadResult Read(std::FILE* in, TapeTrailer& out);
    // The same over `size` bytes at `data` (all of them belong to the
    // trailer), except that bytes without the signature count as Damaged.
    static ReadResult Parse(const char* data, std::size_t size, TapeTrailer& out);
    // The bytes from the stream's position to its end, but no more than
    // Bound + 1 of them (so that a trailer too long can be told).
    static std::string RestOf(std::FILE* in);

    // ---- The one place that builds, and the one place that applies --------
    // The trailer that keeps what `lines` and `syntaxId` add to the records.
    static TapeTrailer Of(const std::vector<const TapeLine*>& lines, std::uint16_t syntaxId);
    static TapeTrailer Of(const Tape::LineList& lines, std::uint16_t syntaxId);
    // What a trailer gives lines just read: their carried marks and notes, and the
    // syntax they were made in through `syntaxId` (the calculator syntax when
    // the trailer names none). False when a chunk this program knows could
    // not be used (it is then left out; every line stays).
    bool ApplyTo(std::vector<std::unique_ptr<TapeLine>>& lines, std::uint16_t& syntaxId) const;

    // The message for a trailer that was Damaged or could not be applied.
    static constexpr const char* DamagedMessage =
        "The tape's lines were read, but the information saved after them is damaged and was left out.";

private:
    std::vector<std::pair<std::string, std::string>> chunks;  // tag, payload
};
