/*
 * Converts between what tape lines hold beyond their records and a block of tagged chunks. Going
 * out, Of collects the syntax, carried marks and notes into chunks and Append writes them as
 * bytes. Coming in, Read takes the rest of a file and passes it to Parse, which fills the chunks,
 * and ApplyTo hands them to lines that must already have been read. Chunks are written in the
 * order their tags were first put. An absent chunk is normal in both directions, not an error.
 */
#include "tape/TapeTrailer.h"

#include <algorithm>
#include <cstring>

#include "base/SyntaxGlobals.h"
#include "tape/TapeNotes.h"

namespace {
constexpr char Signature[] = "PXTR";
constexpr std::size_t TagSize = 4;
constexpr std::size_t HeadSize = TagSize + 4;  // tag and length
constexpr char SyntaxTag[] = "SYNX";
constexpr char CarriedTag[] = "CARR";
constexpr char NoteTag[] = "NOTE";

// `other` need not end in a NUL but must have four readable characters.
bool SameTag(const std::string& tag, const char* other) { return tag.compare(0, TagSize, other, TagSize) == 0; }

// Shifting out the low byte first fixes the order whatever the machine's own: 261 becomes the
// bytes 5, 1, 0, 0.
void AppendU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint32_t U32At(const char* data) {
    // Read as unsigned, so that a byte above 127 is not sign-extended into the higher bits.
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

bool KnownSyntax(unsigned id) {
    return id == SyntaxIds::Calculator || id == SyntaxIds::AddingMachine || id == SyntaxIds::Rpn;
}

std::string SyntaxPayload(std::uint16_t syntaxId) {
    return std::string{static_cast<char>(syntaxId & 0xFF), static_cast<char>(syntaxId >> 8)};
}

// The carried bits of `lines`, or "" when none is carried.
std::string CarriedPayload(const std::vector<const TapeLine*>& lines) {
    std::string bits((lines.size() + 7) / 8, '\0');
    bool any = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]->carried) continue;
        bits[i / 8] = static_cast<char>(bits[i / 8] | 1 << (i % 8));
        any = true;
    }
    return any ? bits : std::string();
}

bool ApplySyntax(const std::string* payload, std::uint16_t& syntaxId) {
    // Set before any check, so a missing or unusable chunk leaves the calculator syntax rather
    // than the caller's old value.
    syntaxId = SyntaxIds::Calculator;
    if (!payload) return true;
    if (payload->size() != 2) return false;
    const unsigned id = static_cast<unsigned char>((*payload)[0]) | static_cast<unsigned char>((*payload)[1]) << 8;
    if (!KnownSyntax(id)) return false;
    syntaxId = static_cast<std::uint16_t>(id);
    return true;
}

bool ApplyCarried(const std::string* payload, std::vector<std::unique_ptr<TapeLine>>& lines) {
    if (!payload) return true;
    // The size must match the line count exactly; otherwise no line is touched. In a chunk that
    // fits, spare bits of the last byte are ignored.
    if (payload->size() != (lines.size() + 7) / 8) return false;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i]->carried = (static_cast<unsigned char>((*payload)[i / 8]) >> (i % 8)) & 1;
    return true;
}

std::string NotesPayload(const std::vector<const TapeLine*>& lines) {
    std::vector<std::string> notes;
    notes.reserve(lines.size());
    for (const TapeLine* line : lines) notes.push_back(line->note);
    return TapeNotes::Encode(notes);
}

bool ApplyNotes(const std::string* payload, std::vector<std::unique_ptr<TapeLine>>& lines) {
    if (!payload) return true;
    // Decoded into a separate vector first, so a damaged payload leaves the lines' notes
    // unchanged.
    std::vector<std::string> notes;
    if (!TapeNotes::Decode(*payload, lines.size(), notes)) return false;
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->note = std::move(notes[i]);
    return true;
}
}  // namespace

void TapeTrailer::Put(const char* tag, std::string payload) {
    for (auto& chunk : chunks)
        if (SameTag(chunk.first, tag)) {
            chunk.second = std::move(payload);
            return;
        }
    // Copies exactly four bytes instead of stopping at a NUL, so a tag read from a file is kept
    // even with a zero byte in it.
    chunks.emplace_back(std::string(tag, TagSize), std::move(payload));
}

// The pointer is into the chunk list, so a later Put may invalidate it or change what it points
// to.
const std::string* TapeTrailer::Find(const char* tag) const {
    for (const auto& chunk : chunks)
        if (SameTag(chunk.first, tag)) return &chunk.second;
    return nullptr;
}

void TapeTrailer::Append(std::string& out) const {
    if (Empty()) return;
    out.append(Signature, TagSize);
    for (const auto& chunk : chunks) {
        out.append(chunk.first);
        AppendU32(out, static_cast<std::uint32_t>(chunk.second.size()));
        out.append(chunk.second);
    }
}

// Repeated tags are accepted, the last payload winning. `out` is not cleared first, so chunks it
// already holds stay unless replaced.
TapeTrailer::ReadResult TapeTrailer::Parse(const char* data, std::size_t size, TapeTrailer& out) {
    if (size == 0) return ReadResult::None;
    if (size < TagSize || size > Bound || std::memcmp(data, Signature, TagSize) != 0) return ReadResult::Damaged;
    std::size_t at = TagSize;
    while (at < size) {
        // The remaining size is compared by subtraction, which cannot wrap: the loop keeps `at`
        // below `size`, and this check makes room for the head before the next one subtracts it.
        // Adding a length from the file to `at` could overflow where size_t has 32 bits.
        if (size - at < HeadSize) return ReadResult::Damaged;
        const std::uint32_t length = U32At(data + at + TagSize);
        if (length > size - at - HeadSize) return ReadResult::Damaged;
        out.Put(std::string(data + at, TagSize).c_str(), std::string(data + at + HeadSize, length));
        // With one 2-byte syntax chunk, `at` goes from 4 to 4 + 8 + 2 = 14, the end of that
        // trailer.
        at += HeadSize + length;
    }
    return ReadResult::Read;
}

std::string TapeTrailer::RestOf(std::FILE* in) {
    std::string bytes;
    char block[4096];
    while (bytes.size() <= Bound) {
        // The loop condition keeps this at 1 or more. After 256 full blocks exactly Bound bytes
        // are held, and one more byte is asked for, enough for Parse to reject the size.
        const std::size_t wanted = std::min(sizeof block, Bound + 1 - bytes.size());
        const std::size_t read = std::fread(block, 1, wanted, in);
        bytes.append(block, read);
        if (read < wanted) break;
    }
    return bytes;
}

TapeTrailer::ReadResult TapeTrailer::Read(std::FILE* in, TapeTrailer& out) {
    const std::string bytes = RestOf(in);
    if (bytes.empty()) return ReadResult::None;
    // A proper start of the signature is a trailer cut short; anything else
    // is no trailer of this program's.
    const std::size_t compared = bytes.size() < TagSize ? bytes.size() : TagSize;
    // Two bytes "PX" pass this comparison, and Parse then reports them as Damaged for being
    // shorter than a signature.
    if (std::memcmp(bytes.data(), Signature, compared) != 0) return ReadResult::None;
    return Parse(bytes.data(), bytes.size(), out);
}

TapeTrailer TapeTrailer::Of(const std::vector<const TapeLine*>& lines, std::uint16_t syntaxId) {
    TapeTrailer trailer;
    // An unknown syntax is left out like the calculator's, so it reads back as the calculator
    // syntax.
    if (syntaxId != SyntaxIds::Calculator && KnownSyntax(syntaxId)) trailer.Put(SyntaxTag, SyntaxPayload(syntaxId));
    std::string carried = CarriedPayload(lines);
    if (!carried.empty()) trailer.Put(CarriedTag, std::move(carried));
    std::string notes = NotesPayload(lines);
    if (!notes.empty()) trailer.Put(NoteTag, std::move(notes));
    return trailer;
}

TapeTrailer TapeTrailer::Of(const Tape::LineList& lines, std::uint16_t syntaxId) {
    std::vector<const TapeLine*> pointers;
    pointers.reserve(lines.size());
    for (const auto& line : lines) pointers.push_back(line.get());
    return Of(pointers, syntaxId);
}

bool TapeTrailer::ApplyTo(std::vector<std::unique_ptr<TapeLine>>& lines, std::uint16_t& syntaxId) const {
    // Each result is stored before they are combined; calling the three inside the && would skip
    // the chunks after the first failure.
    const bool syntaxRead = ApplySyntax(Find(SyntaxTag), syntaxId);
    const bool carriedRead = ApplyCarried(Find(CarriedTag), lines);
    const bool notesRead = ApplyNotes(Find(NoteTag), lines);
    return syntaxRead && carriedRead && notesRead;
}
