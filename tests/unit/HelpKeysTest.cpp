// The Keyboard, Menus and Settings pages and the technical reference of the help
// against the program's own tables: the panels' buttons and the keys that send their codes, the
// accelerators and every item of the menus, read from the resource scripts,
// and the settings keys that the calculator's code reads and writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <tuple>

#include "entry/TranslateKey.h"
#include "resources/ids.h"
#include "tests/unit/HelpPages.h"

namespace {
int IdValue(const std::string& text) {
    static const std::map<std::string, int> ids = ResourceIds();
    if (std::isdigit(static_cast<unsigned char>(text[0]))) return std::stoi(text, nullptr, 0);
    return ids.count(text) ? ids.at(text) : -1;
}

// A menu or button caption as a reader sees it: no '&', nothing from the tab on.
std::string Caption(std::string text) {
    text = text.substr(0, text.find("\\t"));
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

// The text of the block that starts with `header` in a resource script.
std::string Block(const std::string& script, const std::string& header) {
    const std::size_t at = script.find(header);
    if (at == std::string::npos) return "";
    const std::size_t begin = script.find("BEGIN", at);
    int depth = 0;
    for (std::size_t i = begin; i < script.size(); ++i) {
        if (script.compare(i, 5, "BEGIN") == 0) ++depth;
        if (script.compare(i, 3, "END") == 0 && --depth == 0) return script.substr(begin, i - begin);
    }
    return "";
}

// The keys of the accelerator table by the name the help gives them, with
// the command each sends.
std::map<std::string, int> Accelerators() {
    static const std::map<std::string, std::string> virtualKeys = {
        {"VK_DELETE", "Del"}, {"VK_INSERT", "Ins"}, {"VK_BACK", "Backspace"}, {"VK_F1", "F1"}, {"VK_F3", "F3"}, {"VK_F4", "F4"},
        {"0xBF", "/"}, {"0xDC", "\\"}};
    std::map<std::string, int> keys;
    const std::string table = Block(SourceFile("resources/menus.rc"), "PX_MENU ACCELERATORS");
    const std::regex entry(R"re(^\s*("(.)"|\w+),\s*(\w+),\s*(ASCII|VIRTKEY)([^/\n]*))re", std::regex::multiline);
    for (std::sregex_iterator it(table.begin(), table.end(), entry), end; it != end; ++it) {
        const std::string key = (*it)[1], modifiers = (*it)[5];
        std::string name;
        if (modifiers.find("CONTROL") != std::string::npos) name += "Ctrl+";
        if (modifiers.find("SHIFT") != std::string::npos) name += "Shift+";
        if (modifiers.find("ALT") != std::string::npos) name += "Alt+";
        if (key[0] == '"')
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(std::string((*it)[2])[0])));
        else if (virtualKeys.count(key))
            name += virtualKeys.at(key);
        else  // a control character is its Ctrl+letter
            name += "Ctrl+" + std::string(1, static_cast<char>('A' + std::stoi(key) - 1));
        keys[name] = IdValue((*it)[3]);
    }
    return keys;
}

// The key code that typing `key` (as the help names it) sends.
int CodeOfKey(const std::string& key) {
    static const std::map<std::string, char> named = {
        {"Enter", 13}, {"Ctrl+Enter", 10}, {"Esc", 27}, {"Backspace", 8}, {"Tab", 9}, {"Space", ' '}};
    if (key.size() == 1) return static_cast<unsigned char>(TranslateKey(key[0]));
    if (named.count(key)) return static_cast<unsigned char>(TranslateKey(named.at(key)));
    static const std::map<std::string, int> accelerators = Accelerators();
    if (!accelerators.count(key)) return -1;
    // Clear Entry is the number pad's CE key; the trigonometry commands are their buttons' codes.
    const int command = accelerators.at(key);
    return command == IDM_CLEAR_ENTRY ? IDC_PAD_CLEAR_ENTRY : command;
}

struct Button {
    std::string caption;
    int code;
    bool operator<(const Button& other) const { return std::tie(caption, code) < std::tie(other.caption, other.code); }
    bool operator==(const Button& other) const { return caption == other.caption && code == other.code; }
};

std::set<Button> PanelButtons(const std::string& panel) {
    std::set<Button> buttons;
    const std::string block = Block(SourceFile("resources/panels.rc"), panel + " DIALOG");
    const std::regex control(R"re((PUSHBUTTON|CONTROL)\s+"([^"]*)",\s*(\w+))re");
    for (std::sregex_iterator it(block.begin(), block.end(), control), end; it != end; ++it)
        if (IdValue((*it)[3]) > 0) buttons.insert({Caption((*it)[2]), IdValue((*it)[3])});
    return buttons;
}

// One menu item: its path below the menu's top popup ("Special, Copy Entry")
// and the key its text shows after the tab, if any.
struct MenuItem {
    std::string table;
    std::string path;
    std::string key;
};

std::vector<MenuItem> MenuItems() {
    static const std::map<std::string, std::string> tables = {
        {"File", "menu-file"}, {"Edit", "menu-edit"}, {"Configure", "menu-configure"},
        {"Help", "menu-help"}, {"Tape Line Actions", "menu-tapeline"}};
    std::vector<MenuItem> items;
    const std::string script = SourceFile("resources/menus.rc");
    for (const char* menu : {"PX_MENU MENU", "TAPE_LINE_MENU MENU"}) {
        std::istringstream lines(Block(script, menu));
        std::vector<std::string> popups;
        const std::regex popup(R"re(^\s*POPUP\s+"([^"]*)")re"), item(R"re(^\s*MENUITEM\s+"([^"]*)")re");
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (std::regex_search(line, match, popup)) {
                popups.push_back(Caption(match[1]));
            } else if (std::regex_search(line, match, item)) {
                std::string path;
                for (std::size_t i = 1; i < popups.size(); ++i) path += popups[i] + ", ";
                const std::string text = match[1];
                const std::size_t tab = text.find("\\t");
                std::string key = tab == std::string::npos ? "" : text.substr(tab + 2);
                if (key == "Shift+Back") key = "Shift+Backspace";
                items.push_back({tables.at(popups.front()), path + Caption(text), key});
            } else if (line.find("END") != std::string::npos && !popups.empty() &&
                       line.find_first_not_of(" \t") == line.find("END")) {
                popups.pop_back();
            }
        }
    }
    return items;
}

// Whether a help row's command cell names the item: the item's path itself,
// or its popup followed by a list of items ("Decimals, Number, 0, 1, 2").
bool RowNames(const std::string& cell, const std::string& path) {
    if (cell == path) return true;
    const std::size_t last = path.rfind(", ");
    if (last == std::string::npos) return false;
    const std::string popup = path.substr(0, last + 2), leaf = path.substr(last + 2);
    if (cell.rfind(popup, 0) != 0) return false;
    std::istringstream list(cell.substr(popup.size()));
    for (std::string each; std::getline(list, each, ',');)
        if (Text(each) == leaf) return true;
    return false;
}

// The settings keys named in the calculator's sources: those it reads and
// writes itself, and the components' visibility keys.
std::set<std::string> SettingsKeysOfTheCode() {
    std::set<std::string> keys;
    const std::regex key(R"re(((Read|Write)(Int|String)|Panel|Component)\("([^"]+)")re");
    for (const std::string& file : SourceFiles({"app", "entry", "finance", "tape"})) {
        const std::string source = SourceFile(file);
        for (std::sregex_iterator it(source.begin(), source.end(), key), end; it != end; ++it) keys.insert((*it)[4]);
    }
    // The framework reads the program's own section directly.
    const std::regex direct(R"re(GetPrivateProfileIntA\(AppContext::AppName\.CStr\(\),\s*"([^"]+)")re");
    for (const std::string& file : SourceFiles({"framework"})) {
        const std::string source = SourceFile(file);
        for (std::sregex_iterator it(source.begin(), source.end(), direct), end; it != end; ++it) keys.insert((*it)[1]);
    }
    return keys;
}

class HelpKeysTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(help.extracted()) << "chmls could not read " << PELLIX_HELP_FILE; }
    const HelpFile& help = HelpFile::Get();
};
}  // namespace

// The keys of each row of a table: its first cells' text and keys, as
// "caption: key key" (the caption left out where `captioned` is false).
std::vector<std::string> KeyRows(const std::string& page, const std::string& table, bool captioned) {
    std::vector<std::string> rows;
    for (const auto& row : TableRows(page, table)) {
        std::string keys = captioned ? Text(row[0]) + ":" : "";
        for (const std::string& key : Keys(row[captioned ? 1 : 0])) keys += " " + key;
        rows.push_back(keys);
    }
    return rows;
}

// The key codes are in the technical reference; the keyboard page lists the
// same buttons and keys, in the same order, with what they do.
TEST_F(HelpKeysTest, TheKeyboardPageAndTheTechnicalReferenceListTheSameKeys) {
    const std::string keyboard = help.Read("keyboard.htm");
    const std::string technical = help.Read("technical.htm");
    for (const char* panel : {"NUMPAD", "MEMBAR", "FINBAR", "FUNCBAR", "STATBAR", "TRIGBAR"})
        EXPECT_EQ(KeyRows(keyboard, std::string("keys-") + panel, true),
                  KeyRows(technical, std::string("codes-") + panel, true))
            << panel;
    EXPECT_EQ(KeyRows(keyboard, "keys-other", false), KeyRows(technical, "codes-other", false));
}

TEST_F(HelpKeysTest, EachPanelTableListsItsButtonsWithKeysThatSendTheirCodes) {
    const std::string page = help.Read("technical.htm");
    for (const char* panel : {"NUMPAD", "MEMBAR", "FINBAR", "FUNCBAR", "STATBAR", "TRIGBAR"}) {
        SCOPED_TRACE(panel);
        const std::set<Button> buttons = PanelButtons(panel);
        ASSERT_GE(buttons.size(), 4u);
        std::set<Button> documented;
        for (const auto& row : TableRows(page, std::string("codes-") + panel)) {
            ASSERT_GE(row.size(), 3u);
            const Button button{Text(row[0]), std::atoi(Text(row[2]).c_str())};
            documented.insert(button);
            const std::vector<std::string> keys = Keys(row[1]);
            EXPECT_FALSE(keys.empty()) << button.caption << " has no key";
            for (const std::string& key : keys)
                EXPECT_EQ(CodeOfKey(key), button.code) << "the key " << key << " of " << button.caption;
        }
        std::string differ;
        for (const Button& each : documented)
            if (!buttons.count(each)) differ += " +" + each.caption + "=" + std::to_string(each.code);
        for (const Button& each : buttons)
            if (!documented.count(each)) differ += " -" + each.caption + "=" + std::to_string(each.code);
        EXPECT_TRUE(differ.empty()) << "the help (+) and the panel's buttons (-) differ:" << differ;
    }
}

TEST_F(HelpKeysTest, KeysWithoutAButtonSendTheirCodes) {
    const auto rows = TableRows(help.Read("technical.htm"), "codes-other");
    ASSERT_GE(rows.size(), 5u);
    for (const auto& row : rows)
        for (const std::string& key : Keys(row[0]))
            EXPECT_EQ(CodeOfKey(key), std::atoi(Text(row[1]).c_str())) << "the key " << key;
}

TEST_F(HelpKeysTest, TheShortcutTableIsTheAcceleratorTable) {
    const std::map<std::string, int> accelerators = Accelerators();
    ASSERT_GE(accelerators.size(), 20u);
    std::map<std::string, std::string> documented;
    for (const auto& row : TableRows(help.Read("keyboard.htm"), "keys-accelerators"))
        for (const std::string& key : Keys(row[0])) documented[key] = Text(row[1]);
    for (const auto& accelerator : accelerators)
        EXPECT_TRUE(documented.count(accelerator.first)) << accelerator.first << " is not in the help";
    for (const auto& row : documented)
        EXPECT_TRUE(accelerators.count(row.first)) << row.first << " is in the help but no accelerator";
    // A key that a menu item shows beside its name is that item's in the table.
    for (const MenuItem& item : MenuItems()) {
        if (!documented.count(item.key)) continue;
        const std::size_t comma = item.path.rfind(", ");
        std::string name = comma == std::string::npos ? item.path : item.path.substr(comma + 2);
        if (name.size() > 3 && name.compare(name.size() - 3, 3, "...") == 0) name.resize(name.size() - 3);
        EXPECT_NE(documented.at(item.key).find(name), std::string::npos) << item.key << " should name " << name;
    }
}

TEST_F(HelpKeysTest, TheMenusPageHasARowForEveryMenuItemWithItsKeys) {
    const std::string page = help.Read("menus.htm");
    const std::vector<MenuItem> items = MenuItems();
    ASSERT_GE(items.size(), 50u);
    for (const MenuItem& item : items) {
        bool found = false;
        for (const auto& row : TableRows(page, item.table)) {
            if (!RowNames(Text(row[0]), item.path)) continue;
            found = true;
            if (!item.key.empty()) {
                // A menu shows a letter key in capitals; the help names the key as typed.
                const auto same = [&item](const std::string& key) {
                    return key == item.key || (key.size() == 1 && item.key.size() == 1 &&
                                               std::toupper(static_cast<unsigned char>(key[0])) == item.key[0]);
                };
                const std::vector<std::string> keys = Keys(row[1]);
                EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), same))
                    << item.path << " should show " << item.key;
            }
        }
        EXPECT_TRUE(found) << item.table << ": no row for " << item.path;
    }
    for (const char* table : {"menu-file", "menu-edit", "menu-configure", "menu-help", "menu-tapeline"})
        for (const auto& row : TableRows(page, table)) {
            bool known = false;
            for (const MenuItem& item : items) known = known || (item.table == table && RowNames(Text(row[0]), item.path));
            EXPECT_TRUE(known) << table << ": the row " << Text(row[0]) << " is no menu item";
        }
}

TEST_F(HelpKeysTest, TheSettingsPageListsEveryKeyTheProgramKeeps) {
    const std::set<std::string> kept = SettingsKeysOfTheCode();
    ASSERT_GE(kept.size(), 15u);
    std::set<std::string> documented;
    for (const auto& row : TableRows(help.Read("settings.htm"), "settings")) documented.insert(Text(row[0]));
    for (const std::string& key : kept) EXPECT_TRUE(documented.count(key)) << key << " is not on the settings page";
    for (const std::string& key : documented) EXPECT_TRUE(kept.count(key)) << key << " is kept by no code";
}
