#include "installer/PackingListReader.h"

#include <string>

bool PackingListReader::Next(PackingEntry& entry) {
    std::string line;
    bool overlong = false;
    int c = std::getc(stream);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::getc(stream)) {
        // One character past the limit is kept so that a "\r" before the
        // line end can still be told from a line that is too long.
        if (line.size() <= PackingLineLimit) {
            line += static_cast<char>(c);
        } else {
            overlong = true;
        }
    }
    if (!line.empty() && line.back() == '\r' && !overlong) line.pop_back();
    if (line.size() > PackingLineLimit) overlong = true;
    entry = overlong ? OverlongPackingLine(line) : ParsePackingLine(line);
    return true;
}
