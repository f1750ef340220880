#pragma once
// The compiled help file as the viewer reads it: its files, extracted once
// with chmls into a scratch folder, and its context map; and the few pieces
// of HTML that the help tests look into. The pages are written by hand in a
// small regular subset of HTML (no nested tables, attributes in double
// quotes), which these helpers read with plain string searches.
#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of the source tree, "resources/menus.rc" for example.
inline std::string SourceFile(const std::string& relative) {
    return ReadWholeFile(std::string(PELLIX_SOURCE_DIR) + "/" + relative);
}

// The .cpp files of these folders of the source tree, as "app/Main.cpp".
inline std::vector<std::string> SourceFiles(std::initializer_list<const char*> folders) {
    std::vector<std::string> files;
    for (const char* folder : folders) {
        DIR* dir = opendir((std::string(PELLIX_SOURCE_DIR) + "/" + folder).c_str());
        if (dir == nullptr) continue;
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cpp") == 0)
                files.push_back(std::string(folder) + "/" + name);
        }
        closedir(dir);
    }
    return files;
}

// The numbers of resources/ids.h by name.
inline std::map<std::string, int> ResourceIds() {
    std::map<std::string, int> ids;
    const std::string text = SourceFile("resources/ids.h") + SourceFile("resources/install_ids.h");
    const std::regex define(R"(#define\s+(\w+)\s+(\d+))");
    for (std::sregex_iterator it(text.begin(), text.end(), define), end; it != end; ++it)
        ids[(*it)[1]] = std::stoi((*it)[2]);
    return ids;
}

class HelpFile {
public:
    // Extracted on first use; extracted() is false when chmls failed.
    static const HelpFile& Get() {
        static const HelpFile file;
        return file;
    }
    bool extracted() const { return !dir.empty(); }
    // The file `name` inside the help file, or "" when it has none.
    std::string Read(const std::string& name) const { return ReadWholeFile(dir + "/" + name); }
    bool Has(const std::string& name) const { return std::ifstream(Path(name)).good(); }
    std::string Path(const std::string& name) const { return dir + "/" + name; }
    // Context number -> page, as HH_HELP_CONTEXT finds it.
    std::map<int, std::string> contexts;

    ~HelpFile() {
        if (!scratchFolder.empty()) std::system(("rm -rf '" + scratchFolder + "'").c_str());
    }

private:
    HelpFile() {
        char scratch[] = "/tmp/pellix-help-XXXXXX";
        if (mkdtemp(scratch) == nullptr) return;
        const std::string folder = scratch;
        scratchFolder = folder;
        const std::string chm = PELLIX_HELP_FILE;
        // chmls locks the file it reads, so that test processes running at
        // the same time each read a copy; extractalias writes NAME.ali beside it.
        const std::string command = "mkdir '" + folder + "/map' && cp '" + chm + "' '" + folder + "/map/help.chm' && " +
                                    "cd '" + folder + "/map' && chmls extractall help.chm ../files >/dev/null 2>&1 && " +
                                    "chmls extractalias help.chm >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return;
        std::istringstream aliases(ReadWholeFile(folder + "/map/help.ali"));
        for (std::string line; std::getline(aliases, line);) {
            const std::size_t equals = line.find('=');
            if (line.rfind("helpid", 0) != 0 || equals == std::string::npos) continue;
            contexts[std::atoi(line.c_str() + 6)] = line.substr(equals + 1);
        }
        dir = folder + "/files";
    }
    std::string scratchFolder;
    std::string dir;
};

// One element of `tag` (not nested in another of its kind): the text of its
// attributes and its inner HTML.
struct HtmlElement {
    std::string attributes;
    std::string inner;
};

inline std::vector<HtmlElement> Elements(const std::string& html, const std::string& tag) {
    std::vector<HtmlElement> found;
    const std::string open = "<" + tag, close = "</" + tag + ">";
    for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
        const char after = html[at + open.size()];
        if (after != '>' && after != ' ') continue;
        const std::size_t endOfTag = html.find('>', at);
        const std::size_t end = html.find(close, endOfTag);
        if (endOfTag == std::string::npos || end == std::string::npos) break;
        found.push_back({html.substr(at + open.size(), endOfTag - at - open.size()),
                         html.substr(endOfTag + 1, end - endOfTag - 1)});
    }
    return found;
}

// The value of attribute `name` in an element's attribute text, or "".
inline std::string Attribute(const std::string& attributes, const std::string& name) {
    const std::string key = " " + name + "=\"";
    const std::size_t at = attributes.find(key);
    if (at == std::string::npos) return "";
    const std::size_t start = at + key.size();
    return attributes.substr(start, attributes.find('"', start) - start);
}

// The text a reader sees: tags dropped, the entities the pages use decoded,
// runs of white space made one space, no space at either end.
inline std::string Text(const std::string& html) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&times;", "x"}, {"&minus;", "-"}};
    std::string text;
    bool inTag = false;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (inTag) {
            inTag = c != '>';
            continue;
        }
        if (c == '<') {
            inTag = true;
            continue;
        }
        bool decoded = false;
        for (const auto& entity : entities) {
            const std::string name = entity.first;
            if (html.compare(i, name.size(), name) == 0) {
                text += entity.second;
                i += name.size() - 1;
                decoded = true;
                break;
            }
        }
        if (decoded) continue;
        const bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (space && (text.empty() || text.back() == ' ')) continue;
        text += space ? ' ' : c;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The rows of the table with id `id` in `page`, each as the inner HTML of
// its cells; the heading row (th cells) is left out.
inline std::vector<std::vector<std::string>> TableRows(const std::string& page, const std::string& id) {
    std::vector<std::vector<std::string>> rows;
    for (const HtmlElement& table : Elements(page, "table")) {
        if (Attribute(table.attributes, "id") != id) continue;
        for (const HtmlElement& row : Elements(table.inner, "tr")) {
            std::vector<std::string> cells;
            for (const HtmlElement& cell : Elements(row.inner, "td")) cells.push_back(cell.inner);
            if (!cells.empty()) rows.push_back(cells);
        }
    }
    return rows;
}

// The keys named in a cell: the text of each <kbd>.
inline std::vector<std::string> Keys(const std::string& cell) {
    std::vector<std::string> keys;
    for (const HtmlElement& key : Elements(cell, "kbd")) keys.push_back(Text(key.inner));
    return keys;
}
