// The worked examples of the help give what the program gives: each tape
// shown with its keys is replayed through the engine of its syntax, and the
// tape and the entry line must read as the page shows them.
#include <gtest/gtest.h>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "entry/TranslateKey.h"
#include "finance/FinanceCalculation.h"
#include "tests/unit/HelpPages.h"
#include "tests/unit/fakes/EngineRig.h"

namespace {
struct Example {
    std::string page;
    std::string attributes;
    std::string tape;  // the pre block as the page shows it
};

std::vector<Example> Examples() {
    std::vector<Example> examples;
    for (const char* page : {"started.htm", "tasks.htm", "syntaxes.htm", "loan.htm", "investment.htm",
                             "retirement.htm", "inflation.htm"})
        for (const HtmlElement& pre : Elements(HelpFile::Get().Read(page), "pre"))
            if (!Attribute(pre.attributes, "data-syntax").empty()) examples.push_back({page, pre.attributes, pre.inner});
    return examples;
}

// The lines of a shown tape as EngineRig names them: "12.5| +"; a line that
// shows nothing (blank or break) as "".
std::vector<std::string> ShownLines(const std::string& tape) {
    std::vector<std::string> lines;
    std::istringstream in(tape);
    for (std::string line; std::getline(in, line);) {
        if (lines.empty() && line.empty()) continue;  // the line break right after <pre>
        if (line.find_first_not_of(' ') == std::string::npos) {
            lines.emplace_back();
            continue;
        }
        const std::string number = line.substr(0, line.size() - 2);
        lines.push_back(number.substr(number.find_first_not_of(' '), number.find_last_not_of(' ') + 1 -
                                                                          number.find_first_not_of(' ')) +
                        "|" + line.substr(line.size() - 2));
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Key codes of typed keys: characters as the main window translates them,
// [Enter] and [Esc] for those keys.
std::vector<int> Codes(const std::string& keys) {
    std::vector<int> codes;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        char typed = keys[i];
        if (keys.compare(i, 7, "[Enter]") == 0) {
            typed = 13;
            i += 6;
        } else if (keys.compare(i, 5, "[Esc]") == 0) {
            typed = 27;
            i += 4;
        }
        codes.push_back(static_cast<unsigned char>(TranslateKey(typed)));
    }
    return codes;
}

template <class SyntaxType>
void Replay(const Example& example, std::uint16_t syntaxId) {
    EngineRig<SyntaxType> rig(syntaxId);
    const std::string units = Attribute(example.attributes, "data-units");
    if (!units.empty()) {
        Units = static_cast<UnitsCode>(std::stoi(units));
        rig.entry.number.SetFormat(Units);
    }
    std::string paste = Attribute(example.attributes, "data-paste");
    if (!paste.empty()) {
        std::replace(paste.begin(), paste.end(), '|', '\n');
        rig.engine->EnterData(paste.c_str(), paste.size() + 1, 1, 33);
    }
    // A financial calculator's result recorded on the tape: data-record is
    // its key, data-start the entry line's number when it opened.
    const std::string record = Attribute(example.attributes, "data-record");
    if (!record.empty()) {
        const FinanceKey* key = FinanceKeyFor(static_cast<unsigned char>(record[0]));
        ASSERT_NE(key, nullptr);
        FinanceFigures figures;
        figures.startValue = std::stod(Attribute(example.attributes, "data-start"));
        figures.solveFor = key->solveFor;
        StartFigures(key->kind, figures);
        SolveFigures(key->kind, figures);
        EXPECT_TRUE(RecordFigures(*rig.engine, key->kind, figures));
    }
    // A text file opened with File, Open: written to a scratch file and imported as Open imports it.
    std::string opened = Attribute(example.attributes, "data-open");
    if (!opened.empty()) {
        std::replace(opened.begin(), opened.end(), '|', '\n');
        char name[] = "/tmp/pellix-example-XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, opened.data(), opened.size()), static_cast<ssize_t>(opened.size()));
        close(fd);
        EXPECT_TRUE(rig.engine->ImportFile(name));
        unlink(name);
    }
    for (int code : Codes(Attribute(example.attributes, "data-keys"))) rig.engine->Input(static_cast<std::uint16_t>(code));
    const std::string edit = Attribute(example.attributes, "data-edit");
    if (!edit.empty()) rig.EditLine(std::stoi(edit) - 1, std::stod(edit.substr(edit.find('=') + 1)));
    std::istringstream select(Attribute(example.attributes, "data-select"));
    for (std::string line; std::getline(select, line, ',');)
        rig.tape.box.selected[static_cast<std::size_t>(std::stoi(line) - 1)] = true;
    for (int code : Codes(Attribute(example.attributes, "data-then"))) rig.engine->Input(static_cast<std::uint16_t>(code));

    std::vector<std::string> lines = rig.Lines();
    for (std::string& line : lines)
        if (line == "blank" || line == "break") line.clear();
    EXPECT_EQ(lines, ShownLines(example.tape));
    EXPECT_EQ(rig.Display(), Attribute(example.attributes, "data-display"));
    EXPECT_TRUE(rig.Boxes().empty());
}
}  // namespace

TEST(HelpExamples, EveryWorkedExampleGivesTheTapeAndResultItShows) {
    ASSERT_TRUE(HelpFile::Get().extracted()) << "chmls could not read " << PELLIX_HELP_FILE;
    const std::vector<Example> examples = Examples();
    ASSERT_GE(examples.size(), 15u);
    for (const Example& example : examples) {
        const std::string syntax = Attribute(example.attributes, "data-syntax");
        SCOPED_TRACE(example.page + ": " + syntax + " " + Attribute(example.attributes, "data-keys"));
        if (syntax == "calculator")
            Replay<CalculatorSyntax>(example, SyntaxIds::Calculator);
        else if (syntax == "pellix")
            Replay<AddingMachineSyntax>(example, SyntaxIds::AddingMachine);
        else if (syntax == "rpn")
            Replay<RpnSyntax>(example, SyntaxIds::Rpn);
        else
            ADD_FAILURE() << "unknown syntax";
    }
}
