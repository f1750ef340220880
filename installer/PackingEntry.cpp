/*
 * Turns one line of the packing list into an entry that is blank, a file or invalid.
 * ParsePackingLine moves a single index through blanks, number, blanks and name, and the first
 * part that is missing ends it with an Invalid entry. Invalid passes the quoted text through
 * Shown, so InvalidEntryMessage can put the name into its message as it stands.
 */
#include "installer/PackingEntry.h"

#include <cctype>

#include "installer/PackingNames.h"

namespace {
// Longest text a message quotes from a line.
constexpr std::size_t ShownLength = 60;

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::size_t SkipBlanks(std::string_view line, std::size_t at) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    return at;
}

std::string Shown(std::string_view text) {
    std::string shown(text.substr(0, ShownLength));
    for (char& c : shown) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    if (text.size() > ShownLength) shown += "...";
    return shown;
}

PackingEntry Invalid(bool required, std::string_view shown) {
    PackingEntry entry;
    entry.kind = PackingEntry::Kind::Invalid;
    entry.required = required;
    entry.name = Shown(shown);
    return entry;
}
}  // namespace

PackingEntry ParsePackingLine(std::string_view line) {
    std::size_t at = SkipBlanks(line, 0);
    if (at == line.size()) return PackingEntry{};

    const std::size_t numberStart = at;
    if (line[at] == '+' || line[at] == '-') ++at;
    const std::size_t digitsStart = at;
    // Only whether a digit other than 0 occurs is kept, so a long number cannot overflow: 00 gives
    // false, 010 gives true.
    bool nonZero = false;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) nonZero |= line[at++] != '0';
    if (at == digitsStart) return Invalid(true, line.substr(numberStart));

    // No blank has to follow the number, just as "%d %s" reads it: 1calc.exe gives the required
    // file calc.exe.
    at = SkipBlanks(line, at);
    std::size_t end = at;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (end == at) return Invalid(nonZero, line.substr(numberStart));

    const std::string name(line.substr(at, end - at));
    if (!IsPlainFileName(name)) return Invalid(nonZero, name);
    PackingEntry entry;
    entry.kind = PackingEntry::Kind::File;
    entry.required = nonZero;
    entry.name = name;
    return entry;
}

PackingEntry OverlongPackingLine(std::string_view start) {
    const PackingEntry parsed = ParsePackingLine(start);
    const std::size_t from = SkipBlanks(start, 0);
    // Even a start that parses as a file becomes Invalid, since its name may be cut short. When
    // only blanks were kept the flag is unknown and counts as required.
    return Invalid(parsed.kind == PackingEntry::Kind::Blank || parsed.required, start.substr(from));
}

std::string InvalidEntryMessage(const PackingEntry& entry) {
    return "Invalid file name in packing list: '" + entry.name + "'";
}
