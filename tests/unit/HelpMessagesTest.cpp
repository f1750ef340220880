// The messages page holds every message that either program can show, word
// for word: the texts of the string tables and of the status window's
// template, and the message literals of the code. A text missing from the
// page fails with the text and where it comes from, so that a new message
// is written up on the page when it is added.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "tests/unit/HelpPages.h"

namespace {
struct Message {
    std::string where;
    std::string text;  // with its %s, %d or concatenated parts cut out
};

// Runs of white space made one space, as the page's reader sees them.
std::string Collapsed(const std::string& text) {
    std::string collapsed;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (space && (collapsed.empty() || collapsed.back() == ' ')) continue;
        collapsed += space ? ' ' : c;
    }
    while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
    return collapsed;
}

// Literals that look like sentences but are no message: names of windows,
// clipboard formats, menu items, the recovery slots' lock and checks of the build.
bool NotAMessage(const std::string& text) {
    static const std::set<std::string> names = {
        "Vantor's Pellix Format", "Rich Text Format", "Always On &Top", "Vantor's DDE Client",
        "file dialog flags are the Win32 values", "Notice styles are the Win32 values",
        "Notice answers are the Win32 values", "Pellix recovery ", "Microsoft Sans Serif", "MS Sans Serif",
        "wchar_t holds one UTF-16 unit", "# of &Lines (1-%u):"};
    return names.count(text) > 0;
}

// A message (or a part of one): a literal of three words or more, or of two
// words ending as a sentence does; never control codes (RTF, escapes) or
// HTML markup.
bool LooksLikeAMessage(const std::string& text) {
    for (const char* code : {"\\", "{", "</", "<!", "=\""})
        if (text.find(code) != std::string::npos) return false;
    const std::size_t words = std::count(text.begin(), text.end(), ' ') + 1;
    const char last = text.empty() ? 0 : text.back();
    return words >= 3 || (words == 2 && (last == '!' || last == '?' || last == '.'));
}

// The string literals of C++ source, adjacent ones joined, comments, #include
// lines and character literals left out.
std::vector<std::string> Literals(const std::string& source) {
    std::vector<std::string> literals;
    bool joining = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            i = source.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            i = source.find("*/", i);
            if (i == std::string::npos) break;
            ++i;
            continue;
        }
        if (c == '#' && source.compare(i, 8, "#include") == 0) {
            i = source.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (c == '\'') {
            i += source[i + 1] == '\\' ? 3 : 2;
            continue;
        }
        if (c == '"') {
            std::string text;
            for (++i; i < source.size() && source[i] != '"'; ++i) {
                if (source[i] == '\\' && i + 1 < source.size()) ++i;
                text += source[i];
            }
            if (joining && !literals.empty())
                literals.back() += text;
            else
                literals.push_back(text);
            joining = true;
            continue;
        }
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r') joining = false;
    }
    return literals;
}

// The parts of a message that do not change: split at format specifiers.
std::vector<std::string> FixedParts(const std::string& text) {
    std::vector<std::string> parts;
    const std::regex specifier(R"(%[-0-9.]*[sdu])");
    std::sregex_token_iterator it(text.begin(), text.end(), specifier, -1), end;
    for (; it != end; ++it) {
        const std::string part = Collapsed(*it);
        if (part.size() > 2) parts.push_back(part);
    }
    return parts;
}

std::vector<Message> MessagesOfTheCode() {
    std::vector<Message> messages;
    std::vector<std::string> files;
    for (const char* folder : {"app", "base", "engine", "entry", "finance", "framework", "installer", "numbers", "tape"})
        for (const char* ext : {".cpp", ".h"}) {
            DIR* dir = opendir((std::string(PELLIX_SOURCE_DIR) + "/" + folder).c_str());
            if (dir == nullptr) continue;
            while (const dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name.size() > 4 && name.compare(name.size() - std::strlen(ext), std::strlen(ext), ext) == 0)
                    files.push_back(std::string(folder) + "/" + name);
            }
            closedir(dir);
        }
    // Tool tips of the panel buttons, the words a screen reader says for the
    // tape's lines and the demonstration's explanations are no messages;
    // their own pages and tests cover them.
    for (const std::string& file : files) {
        if (file == "entry/PanelButtonTip.cpp" || file == "tape/TapeLineSpeech.cpp" || file == "installer/DemoScript.cpp")
            continue;
        for (const std::string& literal : Literals(SourceFile(file)))
            if (LooksLikeAMessage(literal) && !NotAMessage(literal)) messages.push_back({file, literal});
    }
    // The resources: the string tables' sentences and the status window's text.
    for (const char* rc : {"resources/pellix.rc", "resources/install.rc", "resources/dialogs.rc",
                           "resources/installer_dialogs.rc", "resources/finance.rc"}) {
        const std::string text = SourceFile(rc);
        for (std::size_t table = text.find("STRINGTABLE"); table != std::string::npos;
             table = text.find("STRINGTABLE", table + 1)) {
            const std::size_t end = text.find("END", table);
            for (const std::string& literal : Literals(text.substr(table, end - table)))
                if (LooksLikeAMessage(literal) && std::string(".!?").find(literal.back()) != std::string::npos)
                    messages.push_back({rc, literal});
        }
        const std::size_t monitor = text.find("MONITOR DIALOG");
        if (monitor != std::string::npos) {
            const std::size_t end = text.find("END", monitor);
            for (const std::string& literal : Literals(text.substr(monitor, end - monitor)))
                if (literal.back() == '.') messages.push_back({rc, literal});
        }
    }
    return messages;
}
}  // namespace

TEST(HelpMessages, ThePageHoldsEveryMessageOfBothProgramsWordForWord) {
    ASSERT_TRUE(HelpFile::Get().extracted()) << "chmls could not read " << PELLIX_HELP_FILE;
    std::string page;
    for (const HtmlElement& table : Elements(HelpFile::Get().Read("messages.htm"), "table"))
        for (const HtmlElement& row : Elements(table.inner, "tr")) {
            const std::vector<HtmlElement> cells = Elements(row.inner, "td");
            if (!cells.empty()) page += Text(cells[0].inner) + "\n";
        }
    const std::vector<Message> messages = MessagesOfTheCode();
    ASSERT_GE(messages.size(), 60u);
    for (const Message& message : messages)
        for (const std::string& part : FixedParts(message.text))
            EXPECT_NE(page.find(part), std::string::npos)
                << "messages.htm lacks the message text \"" << part << "\" (from " << message.where
                << "): add a row with it, word for word, to a table of messages.htm";
}
