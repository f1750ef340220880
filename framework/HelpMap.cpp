/*
 * Turns the text of a help project into a table from context number to page, chooses the viewer
 * and builds the URL a browser needs. The constructor reads aliases and numbers into two separate
 * tables keyed by name and joins them at the end; lookups afterwards only read the result.
 */
#include "framework/HelpMap.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    // Without this test a blank text would reach substr with npos as its start, which throws.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}
}  // namespace

HelpMap::HelpMap(const std::string& projectText) {
    std::map<std::string, std::string> aliases;
    std::map<std::string, unsigned long> numbers;
    std::istringstream lines(projectText);
    std::string section;
    for (std::string line; std::getline(lines, line);) {
        line = Trimmed(line);
        if (line.empty()) continue;
        if (line[0] == '[') {
            section = line;
            continue;
        }
        const std::size_t equals = line.find('=');
        // The matched prefix contains '=', so equals is a valid position here without a test of
        // its own.
        if (section == "[OPTIONS]" && line.rfind("Default topic=", 0) == 0) {
            defaultTopic = Trimmed(line.substr(equals + 1));
        } else if (section == "[ALIAS]" && equals != std::string::npos) {
            aliases[Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
        } else if (section == "[MAP]" && line.rfind("#define", 0) == 0) {
            std::istringstream define(line.substr(7));
            std::string name, number;
            define >> name >> number;
            char* end = nullptr;
            // The whole word must be decimal digits: "12x" stops at 'x' and "0x10" at its 'x', so
            // both are left out.
            const unsigned long value = std::strtoul(number.c_str(), &end, 10);
            if (!name.empty() && !number.empty() && *end == '\0') numbers[name] = value;
        }
    }
    // Joining after the last line lets [MAP] and [ALIAS] come in either order. A name without an
    // alias maps nothing; when two names share a number, the one later in sort order wins.
    for (const auto& number : numbers) {
        const auto alias = aliases.find(number.first);
        if (alias != aliases.end() && !alias->second.empty()) pages[number.second] = alias->second;
    }
}

std::string HelpMap::PageOf(unsigned long context) const {
    const auto page = pages.find(context);
    return page == pages.end() ? std::string() : page->second;
}

HelpViewer ChooseHelpViewer(int setting, bool underWine) {
    if (setting == 1) return HelpViewer::HtmlHelp;
    if (setting == 2) return HelpViewer::Browser;
    return underWine ? HelpViewer::Browser : HelpViewer::HtmlHelp;
}

std::string FileUrl(const std::string& windowsPath, const std::string& anchor) {
    std::string url = "file:///";
    for (const char c : windowsPath) {
        // Unsigned, so that a byte above 127 formats as two hex digits: the UTF-8 bytes C3 A9
        // become "%C3%A9".
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            url += '/';
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   std::string("-._~/:").find(c) != std::string::npos) {
            url += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            url += escaped;
        }
    }
    // The anchor is added as it is, without escaping; "k" and "#k" give the same URL.
    if (!anchor.empty()) url += (anchor[0] == '#' ? "" : "#") + anchor;
    return url;
}
