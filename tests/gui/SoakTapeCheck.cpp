/*
 * Turns the tape's copied text and two counts into a list of fault sentences. The counts are
 * judged first, and a count of zero or less ends the work there, since no line is left to look at.
 * Otherwise the text is split at CR LF and the part of each line before its tab is searched.
 * Faults accumulate, so one call can report several.
 */
#include "tests/gui/SoakTapeCheck.h"

#include <cstdio>

namespace soak {

namespace {

constexpr int TapeCapacity = 300;

// A closing CR LF adds no extra entry, while an empty line in between counts: "5\t +\r\n\r\n"
// gives two entries.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The number column of a line ("inf\t +" shows "inf").
bool ShowsNonFinite(const std::string& line) {
    // Without a tab, find gives npos and substr takes the whole line.
    const std::string number = line.substr(0, line.find('\t'));
    for (const char* word : {"inf", "INF", "nan", "NAN", "Inf", "NaN"})
        if (number.find(word) != std::string::npos) return true;
    return false;
}

// A format with one %ld ignores `b`; text beyond 159 characters is cut.
std::string Sentence(const char* format, long a, long b = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

std::vector<std::string> TapeFaults(const std::string& copiedText, int items, int selected) {
    std::vector<std::string> faults;
    if (items > TapeCapacity) faults.push_back(Sentence("the list holds %ld items, more than a tape holds", items));
    if (items <= 0) return faults;
    if (selected != items) faults.push_back(Sentence("Select All selected %ld of %ld items", selected, items));
    const std::vector<std::string> lines = SplitLines(copiedText);
    if (static_cast<int>(lines.size()) != items)
        faults.push_back(Sentence("Copy gave %ld text lines for %ld items", static_cast<long>(lines.size()), items));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (ShowsNonFinite(line)) faults.push_back("line " + std::to_string(i) + " shows \"" + line + "\"");
        // The operator column may show any key typed while a function waits
        // for its operand; the number column shows only what a number prints.
        for (unsigned char c : line.substr(0, line.find('\t')))
            if (c < 32) {
                faults.push_back("line " + std::to_string(i) + " holds control character " + std::to_string(c));
                break;
            }
    }
    return faults;
}

}  // namespace soak
