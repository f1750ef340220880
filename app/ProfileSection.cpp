/*
 * Splits a block of key=value strings into an ordered list of trimmed pairs and answers reads by
 * searching it from the front. Assign replaces the list and Write edits it, both trimming values
 * alike. ReadString and ReadInt look keys up through Find, and callers ask Answers first, as a
 * quoted value would come back with its quotes.
 */
#include "app/ProfileSection.h"

#include <cctype>
#include <cstring>

namespace {
bool SameKey(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both must end together: "Tape" against "Tapes" matches four letters and fails here.
    return i == a.size() && !b[i];
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Text of blanks alone must leave here, as substr would throw on npos.
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string CutTo(std::string text, std::size_t size) {
    if (size == 0) return std::string();
    // One place is kept for the NUL: size 4 cuts "12345" to "123".
    if (text.size() > size - 1) text.resize(size - 1);
    return text;
}
}  // namespace

void ProfileSection::Assign(const char* block, std::size_t length) {
    entries.clear();
    // An empty string ends the list: "A=1", NUL, "B=2", NUL, NUL is read at 0 and 4 and stops at
    // 8.
    for (std::size_t at = 0; at < length && block[at];) {
        std::size_t end = at;
        while (end < length && block[end]) ++end;
        const std::string line(block + at, end - at);
        // A line without '=' names no value: reading it gives the default.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            entries.emplace_back(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
        at = end + 1;
    }
}

bool ProfileSection::Answers(const char* key) const {
    const auto* entry = Find(key);
    return !entry || entry->second.empty() || (entry->second[0] != '"' && entry->second[0] != '\'');
}

const std::pair<std::string, std::string>* ProfileSection::Find(const char* key) const {
    for (const auto& entry : entries)
        if (SameKey(entry.first, key)) return &entry;
    return nullptr;
}

std::string ProfileSection::ReadString(const char* key, const char* defaultValue, std::size_t size) const {
    if (const auto* entry = Find(key)) return CutTo(entry->second, size);
    std::string text = defaultValue ? defaultValue : "";
    // For a default of blanks alone npos + 1 wraps to 0, so everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return CutTo(text, size);
}

// The profile reads the value into 30 characters and converts it as
// RtlUnicodeStringToInteger does: blanks, a sign, then decimal digits, with
// 32-bit wrap-around.
int ProfileSection::ReadInt(const char* key, int defaultValue) const {
    const std::string text = ReadString(key, "", 30);
    if (text.empty()) return defaultValue;
    std::size_t at = 0;
    while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ') ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    unsigned value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = value * 10u + static_cast<unsigned>(text[at] - '0');
    // Negating as unsigned keeps the wrap-around defined: "-1" gives 0u - 1, which becomes -1.
    return static_cast<int>(negative ? 0u - value : value);
}

void ProfileSection::Write(const char* key, const char* value) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!SameKey(it->first, key)) continue;
        if (value)
            it->second = Trimmed(value);
        else
            entries.erase(it);
        // Leaving at once matters after a removal, as erase has invalidated the iterator.
        return;
    }
    if (value) entries.emplace_back(key, Trimmed(value));
}
