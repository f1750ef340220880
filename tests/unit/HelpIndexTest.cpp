// The index and contents as the browser shows them agree with those of the
// HTML Help viewer, the index has the words users look for (every command,
// every message) and the map of the help project, which the browser viewer
// reads, opens the pages the help file opens.
#include <gtest/gtest.h>

#include <set>

#include "framework/HelpMap.h"
#include "tests/unit/HelpPages.h"

namespace {
// Name and target of each entry of a sitemap (.hhc, .hhk), in order.
std::vector<std::pair<std::string, std::string>> SitemapEntries(const std::string& sitemap) {
    std::vector<std::pair<std::string, std::string>> entries;
    const std::regex entry(R"re(name="Name" value="([^"]*)">\s*<param name="Local" value="([^"]*)")re");
    for (std::sregex_iterator it(sitemap.begin(), sitemap.end(), entry), end; it != end; ++it)
        entries.emplace_back(Text((*it)[1]), (*it)[2]);
    return entries;
}

// Name and target of each link of a page's list `id`, in order.
std::vector<std::pair<std::string, std::string>> ListLinks(const std::string& page, const std::string& id) {
    std::vector<std::pair<std::string, std::string>> links;
    for (const HtmlElement& list : Elements(page, "ul")) {
        if (Attribute(list.attributes, "id") != id) continue;
        const std::string& inner = list.inner;
        // Nested lists make Elements stop at the first inner </ul>: read the links up to the list's end.
        const std::string rest = page.substr(page.find(inner));
        const std::regex link(R"re(<a href="([^"]*)">([^<]*)</a>)re");
        const std::string whole = rest.substr(0, rest.rfind("</ul>"));
        for (std::sregex_iterator it(whole.begin(), whole.end(), link), end; it != end; ++it)
            links.emplace_back(Text((*it)[2]), (*it)[1]);
    }
    return links;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The commands of the menus: item and popup texts without '&', shortcut or "...".
std::set<std::string> MenuCommands() {
    std::set<std::string> commands;
    const std::string menus = SourceFile("resources/menus.rc");
    const std::regex item(R"re((MENUITEM|POPUP)\s+"([^"]+)")re");
    for (std::sregex_iterator it(menus.begin(), menus.end(), item), end; it != end; ++it) {
        std::string text;
        for (char c : std::string((*it)[2])) {
            if (c == '\\') break;
            if (c != '&') text += c;
        }
        while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
        while (!text.empty() && text.front() == ' ') text.erase(0, 1);
        if (!text.empty() && !std::isdigit(static_cast<unsigned char>(text[0]))) commands.insert(text);
    }
    return commands;
}

class HelpIndexTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(help.extracted()) << "chmls could not read " << PELLIX_HELP_FILE; }
    const HelpFile& help = HelpFile::Get();
};
}  // namespace

TEST_F(HelpIndexTest, TheIndexAndContentsPagesListWhatTheViewersListsDo) {
    EXPECT_EQ(ListLinks(help.Read("index.htm"), "index"), SitemapEntries(help.Read("index.hhk")));
    EXPECT_EQ(ListLinks(help.Read("contents.htm"), "contents"), SitemapEntries(help.Read("contents.hhc")));
}

TEST_F(HelpIndexTest, TheIndexHasTheWordsUsersLookFor) {
    std::set<std::string> words;
    for (const auto& entry : SitemapEntries(help.Read("index.hhk"))) words.insert(Lower(entry.first));
    std::set<std::string> wanted = {"error", "install", "remove", "uninstall", "delete", "undo", "print", "copy",
                                    "paste", "percent", "tax", "loan", "time", "demonstration", "f1"};
    for (const std::string& command : MenuCommands()) wanted.insert(Lower(command));
    for (const HtmlElement& table : Elements(help.Read("messages.htm"), "table"))
        for (const HtmlElement& row : Elements(table.inner, "tr")) {
            const std::vector<HtmlElement> cells = Elements(row.inner, "td");
            if (!cells.empty()) wanted.insert(Lower(Text(cells[0].inner)));
        }
    ASSERT_GE(wanted.size(), 100u);
    for (const std::string& word : wanted) EXPECT_TRUE(words.count(word)) << "the index lacks \"" << word << "\"";
}

TEST_F(HelpIndexTest, TheProjectsMapOpensThePagesOfTheHelpFilesMap) {
    const HelpMap map(SourceFile("help/pellix.hhp"));
    EXPECT_EQ(map.DefaultTopic(), "started.htm");
    ASSERT_GE(help.contexts.size(), 15u);
    for (const auto& context : help.contexts) EXPECT_EQ(map.PageOf(context.first), context.second) << context.first;
    EXPECT_EQ(map.PageOf(1), "") << "no page for a number the project does not map";
    EXPECT_EQ(HelpMap("[MAP]\n#define A x7\n[ALIAS]\nA=a.htm\n").PageOf(7), "") << "a damaged line maps nothing";
}

TEST(HelpViewerChoice, TheSettingOverridesAndAutomaticPicksTheBrowserUnderWine) {
    EXPECT_EQ(ChooseHelpViewer(0, true), HelpViewer::Browser);
    EXPECT_EQ(ChooseHelpViewer(0, false), HelpViewer::HtmlHelp);
    EXPECT_EQ(ChooseHelpViewer(1, true), HelpViewer::HtmlHelp);
    EXPECT_EQ(ChooseHelpViewer(2, false), HelpViewer::Browser);
    EXPECT_EQ(ChooseHelpViewer(7, false), HelpViewer::HtmlHelp);
    EXPECT_EQ(FileUrl("C:\\My Help\\window.htm", "#tape"), "file:///C:/My%20Help/window.htm#tape");
    EXPECT_EQ(FileUrl("Z:\\a#b\\x.htm", ""), "file:///Z:/a%23b/x.htm");
}
