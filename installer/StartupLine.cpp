#include "installer/StartupLine.h"

#include <string>

namespace {
constexpr const char* ReadSection = "windows";
// WIN.INI's names are case-insensitive; the section is written as Windows itself writes it.
constexpr const char* WriteSection = "Windows";
constexpr const char* Separators = ", ;";

StartupEdit WriteLine(ProfileStore& profile, bool useLoadLine, const std::string& line) {
    return profile.Write(WriteSection, StartupKey(useLoadLine), line.c_str()) ? StartupEdit::Written
                                                                              : StartupEdit::WriteFailed;
}
}  // namespace

const char* StartupKey(bool useLoadLine) { return useLoadLine ? "load" : "run"; }

bool IsOnStartupLine(ProfileStore& profile, const char* text, bool useLoadLine) {
    const std::string line = profile.Read(ReadSection, StartupKey(useLoadLine));
    return !line.empty() && line.find(text) != std::string::npos;
}

StartupEdit AddToStartupLine(ProfileStore& profile, const char* programFile, bool useLoadLine) {
    std::string line = profile.Read(ReadSection, StartupKey(useLoadLine));
    // A line that holds the path already is written back as it was read.
    if (line.empty() || line.find(programFile) == std::string::npos) {
        if (!line.empty()) line += ',';
        line += programFile;
        if (line.size() > StartupLineLimit) return StartupEdit::TooLong;
    }
    return WriteLine(profile, useLoadLine, line);
}

StartupEdit RemoveFromStartupLine(ProfileStore& profile, const char* programFile, bool useLoadLine) {
    const std::string line = profile.Read(ReadSection, StartupKey(useLoadLine));
    const std::string text = programFile;
    const std::size_t at = line.empty() || text.empty() ? std::string::npos : line.find(text);
    if (at == std::string::npos) return StartupEdit::NotFound;

    // The line up to the entry, then what follows the entry's separator; the
    // last entry takes the separator in front of it along.
    std::string edited = line.substr(0, at);
    const std::size_t separator = line.find_first_of(Separators, at + 1);
    if (separator != std::string::npos) {
        edited += line.substr(separator + 1);
    } else if (!edited.empty()) {
        edited.pop_back();
    }
    return WriteLine(profile, useLoadLine, edited);
}
