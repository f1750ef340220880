// The compiled help file pellix.chm: every context number the programs pass
// to ShowHelp opens a page, every page can be reached from the contents, and
// every page is valid HTML whose links and pictures lead somewhere.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "finance/FinanceCalculation.h"
#include "tests/unit/HelpPages.h"

namespace {
// The context numbers that one ShowHelp call passes, from what the call
// names: the help command ids of the case labels above it, a financial
// dialog's help context, or a constant of its file. Unknown names fail.
std::set<int> ContextsOfCall(const std::string& file, const std::string& source, std::size_t at,
                             const std::string& argument) {
    static const std::map<std::string, int> ids = ResourceIds();
    if (ids.count(argument)) return {ids.at(argument)};
    std::set<int> contexts;
    if (argument == "id") {
        const std::string before = source.substr(0, at);
        const std::size_t caseBlock = before.rfind("return true;");
        const std::string labels = before.substr(caseBlock == std::string::npos ? 0 : caseBlock);
        const std::regex label(R"(case\s+(\w+):)");
        for (std::sregex_iterator it(labels.begin(), labels.end(), label), end; it != end; ++it)
            contexts.insert(ids.at((*it)[1]));
    } else if (argument == "helpContext") {
        for (char key : std::string("LPIFDN")) contexts.insert(FinanceKeyFor(key)->helpContext);
    } else {
        std::smatch constant;
        const std::regex definition(argument + R"(\s*=\s*(\d+))");
        if (std::regex_search(source, constant, definition)) contexts.insert(std::stoi(constant[1]));
    }
    EXPECT_FALSE(contexts.empty()) << file << ": cannot tell what context ShowHelp(..., " << argument
                                   << ", ...) passes; teach this test";
    return contexts;
}

std::vector<std::string> PagesOf(const HelpFile& help) {
    std::vector<std::string> pages;
    const std::string hhp = SourceFile("help/pellix.hhp");
    std::istringstream lines(hhp.substr(hhp.find("[FILES]")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && !line.empty() && line[0] != '[')
        if (line.size() > 4 && line.compare(line.size() - 4, 4, ".htm") == 0 && help.Has(line)) pages.push_back(line);
    return pages;
}

// The pages named by the Local entries of a sitemap (contents or index),
// each with its anchor, if any.
std::vector<std::string> Locals(const std::string& sitemap) {
    std::vector<std::string> locals;
    const std::regex local(R"re(name="Local" value="([^"]+)")re");
    for (std::sregex_iterator it(sitemap.begin(), sitemap.end(), local), end; it != end; ++it)
        locals.push_back((*it)[1]);
    return locals;
}

// Whether `target` (a page, with or without "#anchor") is in the help file,
// the anchor an id on that page.
bool Leads(const HelpFile& help, const std::string& target) {
    const std::size_t hash = target.find('#');
    const std::string page = target.substr(0, hash);
    if (!help.Has(page)) return false;
    if (hash == std::string::npos) return true;
    return help.Read(page).find("id=\"" + target.substr(hash + 1) + "\"") != std::string::npos;
}

class HelpFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(help.extracted()) << "chmls could not read " << PELLIX_HELP_FILE; }
    const HelpFile& help = HelpFile::Get();
};
}  // namespace

TEST_F(HelpFileTest, EveryContextTheProgramsPassOpensAPage) {
    std::set<int> passed;
    const std::regex call(R"(ShowHelp\(\s*[^,]+,\s*([^,]+?)\s*,\s*(HELP_\w+)\s*\))");
    for (const std::string& file :
         SourceFiles({"app", "engine", "entry", "finance", "framework", "installer", "tape"})) {
        if (file.rfind("framework/ShowHelp", 0) == 0) continue;
        const std::string source = SourceFile(file);
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
            if ((*it)[2] != "HELP_CONTEXT") continue;
            const std::set<int> contexts =
                ContextsOfCall(file, source, static_cast<std::size_t>(it->position()), (*it)[1]);
            passed.insert(contexts.begin(), contexts.end());
        }
    }
    // F1 in a dialog opens the topic its helpContext names.
    const std::regex assignment(R"(helpContext\s*=\s*(\w+);)");
    for (const std::string& file : SourceFiles({"app", "finance", "installer", "tape"})) {
        const std::string source = SourceFile(file);
        for (std::sregex_iterator it(source.begin(), source.end(), assignment), end; it != end; ++it) {
            if ((*it)[1] == "key") continue;
            const std::set<int> contexts =
                ContextsOfCall(file, source, static_cast<std::size_t>(it->position()), (*it)[1]);
            passed.insert(contexts.begin(), contexts.end());
        }
    }
    // The Help menu, F1, the four calculators, the tip of the day, Tape
    // Configuration, About and the installer's main window and demonstration.
    EXPECT_GE(passed.size(), 14u);
    for (int context : passed) {
        ASSERT_TRUE(help.contexts.count(context)) << "no topic for context " << context;
        EXPECT_TRUE(help.Has(help.contexts.at(context))) << context << " maps to a missing page";
    }
}

TEST_F(HelpFileTest, EveryPageIsInTheContentsAndEveryEntryLeadsToAPage) {
    const std::vector<std::string> contents = Locals(help.Read("contents.hhc"));
    const std::vector<std::string> index = Locals(help.Read("index.hhk"));
    ASSERT_FALSE(contents.empty());
    ASSERT_FALSE(index.empty());
    std::set<std::string> reached;
    for (const std::string& local : contents) reached.insert(local.substr(0, local.find('#')));
    const std::vector<std::string> pages = PagesOf(help);
    EXPECT_GE(pages.size(), 10u);
    for (const std::string& page : pages) EXPECT_TRUE(reached.count(page)) << page << " is not in the contents";
    for (const std::string& local : contents) EXPECT_TRUE(Leads(help, local)) << "contents: " << local;
    for (const std::string& local : index) EXPECT_TRUE(Leads(help, local)) << "index: " << local;
}

TEST_F(HelpFileTest, PagesAreValidHtmlWhoseLinksAndPicturesLeadSomewhere) {
    for (const std::string& page : PagesOf(help)) {
        const std::string html = help.Read(page);
        // tidy exits with 0 only when it found neither errors nor warnings.
        const std::string path = help.Path(page);
        const std::string command = "tidy -q -e '" + path + "' 2>&1";
        std::string report;
        if (FILE* out = popen(command.c_str(), "r")) {
            char buffer[512];
            while (fgets(buffer, sizeof buffer, out)) report += buffer;
            EXPECT_EQ(pclose(out), 0) << page << ":\n" << report;
        }
        EXPECT_NE(html.find("<title>" + Text(Elements(html, "h1").at(0).inner) + "</title>"), std::string::npos)
            << page << ": its title and heading differ";

        const std::regex reference(R"re((href|src)="([^"]+)")re");
        for (std::sregex_iterator it(html.begin(), html.end(), reference), end; it != end; ++it) {
            std::string target = (*it)[2];
            if (target[0] == '#') target = page + target;
            EXPECT_EQ(target.find(':'), std::string::npos) << page << " leaves the help file: " << target;
            EXPECT_TRUE(Leads(help, target)) << page << ": broken " << (*it)[1] << " " << target;
        }
    }
}
