#include "tape/RecoveryImage.h"

#include <cstdint>
#include <string>

#include "framework/Utf16.h"
#include "tape/TapeFileFormat.h"
#include "tape/TapeTrailer.h"

namespace {
constexpr unsigned ModifiedBit = 1;
constexpr unsigned ForeignBit = 2;
// A file name longer than FileSpec takes is not one this program kept:
// 260 characters (UTF-16 units; a UTF-8 character takes up to three bytes),
// or 260 bytes for a name that is not UTF-8, as earlier versions kept them.
constexpr std::size_t LongestPath = 260;
constexpr std::size_t LongestPathBytes = 3 * LongestPath;

bool ReadFlags(std::FILE* in, unsigned& flags) {
    unsigned char bytes[2];
    if (std::fread(bytes, 1, sizeof bytes, in) != sizeof bytes) return false;
    flags = bytes[0] | bytes[1] << 8;
    return flags <= (ModifiedBit | ForeignBit);
}

bool ReadPath(std::FILE* in, std::string& path) {
    path.clear();
    for (int c = std::fgetc(in); c != 0; c = std::fgetc(in)) {
        if (c == EOF || path.size() == LongestPathBytes) return false;
        path.push_back(static_cast<char>(c));
    }
    const std::size_t characters = Utf16Length(path.c_str());
    return characters == std::string::npos ? path.size() <= LongestPath : characters <= LongestPath;
}

// What follows the file name: nothing, or a trailer, which begins with its
// signature. False for anything else (or more than a trailer takes): the file
// is not one this program kept.
bool ReadRest(std::FILE* in, std::string& rest) {
    rest = TapeTrailer::RestOf(in);
    return rest.empty() || (rest.size() <= TapeTrailer::Bound && rest.compare(0, 4, "PXTR") == 0);
}
}  // namespace

std::string RecoveryImage::Make(const Tape::LineList& lines, const Number& entry, const FileSpec& file,
                                std::uint16_t syntaxId) {
    std::string image;
    if (lines.empty() && entry.Value() == 0.0 && file.path.Empty() && !file.modified) return image;
    TapeFileFormat::AppendFile(image, lines);
    TapeLine entryLine(0.0, TapeOpBlank, ' ', ' ');
    entryLine.value = entry;
    TapeFileFormat::AppendLine(image, entryLine);
    const unsigned flags = (file.modified ? ModifiedBit : 0) | (file.foreign ? ForeignBit : 0);
    image.push_back(static_cast<char>(flags));
    image.push_back('\0');
    image.append(file.path.CStr(), file.path.Length() + 1);
    TapeTrailer::Of(lines, syntaxId).Append(image);
    return image;
}

bool RecoveryImage::Read(std::FILE* in, RecoveredTape& out) {
    RecoveredTape read;
    unsigned flags = 0;
    const bool whole = TapeFileFormat::ReadFile(in, read.lines) == TapeFileFormat::ReadResult::Loaded &&
                       TapeFileFormat::ReadLine(in, TapeFileFormat::WrittenVersion, read.entry) &&
                       ReadFlags(in, flags) && ReadPath(in, read.path);
    if (!whole) return false;
    std::string rest;
    if (!ReadRest(in, rest)) return false;
    TapeTrailer trailer;
    const bool trailerRead = TapeTrailer::Parse(rest.data(), rest.size(), trailer) != TapeTrailer::ReadResult::Damaged;
    read.trailerWhole = trailer.ApplyTo(read.lines, read.syntaxId) && trailerRead;
    read.modified = flags & ModifiedBit;
    read.foreign = flags & ForeignBit;
    out = std::move(read);
    return true;
}
