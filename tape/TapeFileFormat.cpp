/*
 * Turns tape lines into file bytes and back. ReadFile checks the mark, version, count and
 * remaining size in that order before it reads records through ReadLine; AppendFile writes the
 * same sequence into a string. Both sides handle integers byte by byte, so the layout does not
 * depend on the machine's byte order.
 */
#include "tape/TapeFileFormat.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "framework/AppContext.h"

namespace {
// Compared with a float widened to double: 2.01 read from a file becomes about 2.00999999, which
// is not above this, so such a file gets small records.
constexpr double LastSmallRecordVersion = 2.01;

bool ReadBytes(std::FILE* in, void* data, std::size_t size) { return std::fread(data, 1, size, in) == size; }

bool ReadU16(std::FILE* in, std::uint16_t& value) {
    unsigned char bytes[2];
    if (!ReadBytes(in, bytes, sizeof bytes)) return false;
    // Low byte first: 0x2C, 0x01 gives 300.
    value = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

bool ReadFloat(std::FILE* in, float& value) {
    unsigned char bytes[4];
    if (!ReadBytes(in, bytes, sizeof bytes)) return false;
    const std::uint32_t bits = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                               std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

void AppendU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void AppendFloat(std::string& out, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Bytes from the stream's position to its end, or -1 when that cannot be told.
long BytesLeft(std::FILE* in) {
    // The position is put back after measuring, since the records are read from there next.
    const long here = std::ftell(in);
    if (here < 0 || std::fseek(in, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(in);
    if (std::fseek(in, here, SEEK_SET) != 0 || end < here) return -1;
    return end - here;
}
}  // namespace

// A value that is no number (an infinity or NaN, which the writer never
// stores) counts as damage, as a short record does.
bool TapeFileFormat::ReadLine(std::FILE* in, float version, TapeLine& line) {
    std::uint16_t op;
    unsigned char column[2];
    if (!line.value.ReadNumber(in, version) || !std::isfinite(line.value.Value()) || !ReadU16(in, op) ||
        !ReadBytes(in, column, sizeof column))
        return false;
    line.op = op;
    line.prefix = static_cast<char>(column[0]);
    line.symbol = static_cast<char>(column[1]);
    return true;
}

TapeFileFormat::ReadResult TapeFileFormat::ReadFile(std::FILE* in, std::vector<std::unique_ptr<TapeLine>>& out) {
    const std::size_t markSize = AppContext::AppName.Length() + 1;
    // The extra zero byte ends the buffer even when the file's bytes hold no NUL, so strcmp stays
    // inside it.
    std::vector<char> mark(markSize + 1, '\0');
    const bool markWhole = ReadBytes(in, mark.data(), markSize);
    float version = 0;
    const bool versionWhole = ReadFloat(in, version);
    // Tested before the version, so an empty file is Foreign, while one that ends right after the
    // mark is Damaged.
    if (!markWhole || std::strcmp(mark.data(), AppContext::AppName.CStr()) != 0) return ReadResult::Foreign;

    std::uint16_t count = 0;
    if (!versionWhole || !ReadU16(in, count)) return ReadResult::Damaged;
    if (count > TapeCapacity) return ReadResult::BadCount;
    const long recordSize = version > LastSmallRecordVersion ? 16 : 12;
    const long left = BytesLeft(in);
    // 100 large records need 1600 bytes. More is accepted, because other data may follow the
    // lines; an unknown size (-1) leaves short reads to ReadLine.
    if (left >= 0 && left < recordSize * count) return ReadResult::Damaged;

    // Lines gather here first, so a failure halfway leaves the caller's vector untouched.
    std::vector<std::unique_ptr<TapeLine>> read;
    read.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto line = std::make_unique<TapeLine>(0.0, TapeOpBlank, ' ', ' ');
        if (!ReadLine(in, version, *line)) return ReadResult::Damaged;
        read.push_back(std::move(line));
    }
    out = std::move(read);
    return ReadResult::Loaded;
}

// Operator code, prefix and symbol take 4 bytes, so Number::RecordSize must be 12 to make the 16
// that ReadFile expects.
void TapeFileFormat::AppendLine(std::string& out, const TapeLine& line) {
    unsigned char number[Number::RecordSize];
    line.value.PutRecord(number);
    out.append(reinterpret_cast<const char*>(number), sizeof number);
    AppendU16(out, line.op);
    out.push_back(line.prefix);
    out.push_back(line.symbol);
}

void TapeFileFormat::AppendFile(std::string& out, const Tape::LineList& lines) {
    const SimpleString& mark = AppContext::AppName;
    out.append(mark.CStr(), mark.Length() + 1);
    AppendFloat(out, WrittenVersion);
    AppendU16(out, static_cast<std::uint16_t>(lines.size()));
    for (const std::unique_ptr<TapeLine>& line : lines) AppendLine(out, *line);
}
