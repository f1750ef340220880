// A tape loaded from a file (or a text file imported) continues where it
// stands: the next keys go on from what replaying its last segment leaves,
// in every syntax, as they would have before it was saved. A tape that ends
// in a break line starts a fresh calculation.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "framework/AppContext.h"
#include "tests/unit/fakes/EngineRig.h"
#include "tests/unit/fakes/FixedResourceStrings.h"
#include "tests/unit/fakes/RecordingFileDialogs.h"
#include "tests/unit/fakes/RecordingWaitCursor.h"

namespace {
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
const std::string Esc(1, 27);

class LoadedTape : public ::testing::Test {
protected:
    LoadedTape() {
        AppContext::AppName = "Pellix";
        AppContext::FileExtension = "px";
        char pattern[] = "/tmp/loadedtape-XXXXXX";
        directory = mkdtemp(pattern);
    }
    ~LoadedTape() override {
        fs::remove_all(directory);
        SyntaxId = SyntaxIds::Calculator;
    }

    // Types `before` into one run of the syntax and saves the tape, opens it
    // in a second run and types `after` there; the second run's tape.
    template <class SyntaxType>
    Lines TwoRuns(std::uint16_t syntaxId, const std::string& before, const std::string& after,
                  std::string* display = nullptr) {
        const std::string path = directory + "/tape.px";
        {
            EngineRig<SyntaxType> first(syntaxId);
            first.tape.exitStyle = 1;
            first.Keys(before);
            EXPECT_EQ(first.tape.file.SetPath(path.c_str()), 1);
            first.tape.WriteTape(0);
        }
        EngineRig<SyntaxType> second(syntaxId);
        second.tape.exitStyle = 1;
        second.Keys("9+");  // whatever was going on is dropped
        EXPECT_TRUE(second.engine->ImportFile(path.c_str()));
        second.Keys(after);
        if (display) *display = second.Display();
        return second.Lines();
    }

    FixedResourceStrings strings;
    RecordingFileDialogs dialogs;
    RecordingWaitCursor cursor;
    std::string directory;
};
}  // namespace

TEST_F(LoadedTape, ContinuesInEverySyntax) {
    std::string display;
    EXPECT_EQ(TwoRuns<AddingMachineSyntax>(SyntaxIds::AddingMachine, "100+50+s", "25+s", &display),
              (Lines{"100| +", "50| +", "150| S", "25| +", "175| S"}));
    EXPECT_EQ(display, "175");
    EXPECT_EQ(TwoRuns<CalculatorSyntax>(SyntaxIds::Calculator, "2+3=", "+4=", &display),
              (Lines{"2| +", "3| =", "5| T", "blank", "5| +", "4| =", "9| T"}));
    EXPECT_EQ(display, "9");
    EXPECT_EQ(TwoRuns<CalculatorSyntax>(SyntaxIds::Calculator, "2+3", "4=", &display),
              (Lines{"2| +", "4| =", "6| T"}));
    EXPECT_EQ(TwoRuns<RpnSyntax>(SyntaxIds::Rpn, "3=4=", "5++", &display),
              (Lines{"3| E", "4| E", "5| +", "3|+E"}));
    EXPECT_EQ(display, "12");
}

// The line + took from the loaded total is carried, and follows an edit.
TEST_F(LoadedTape, TakesTheLoadedTotalAsCarried) {
    const std::string path = directory + "/tape.px";
    {
        EngineRig<CalculatorSyntax> first(SyntaxIds::Calculator);
        first.tape.exitStyle = 1;
        first.Keys("2+3=");
        first.tape.file.SetPath(path.c_str());
        first.tape.WriteTape(0);
    }
    EngineRig<CalculatorSyntax> second(SyntaxIds::Calculator);
    ASSERT_TRUE(second.engine->ImportFile(path.c_str()));
    second.Keys("x2=");
    second.EditLine(0, 4);
    EXPECT_EQ(second.Lines(), (Lines{"4| +", "3| =", "7| T", "blank", "7| x", "2| =", "14| T"}));
}

TEST_F(LoadedTape, EndingInABreakLineStartsFresh) {
    std::string display;
    EXPECT_EQ(TwoRuns<AddingMachineSyntax>(SyntaxIds::AddingMachine, "100+50+s" + Esc, "25+s", &display),
              (Lines{"100| +", "50| +", "150| S", "break", "25| +", "25| S"}));
    EXPECT_EQ(TwoRuns<CalculatorSyntax>(SyntaxIds::Calculator, "2+3=" + Esc, "", &display).back(), "break");
    EXPECT_EQ(display, "0");
}

// The help's own example: a text file of amounts, then its total.
TEST_F(LoadedTape, ImportedTextContinues) {
    const std::string path = directory + "/amounts.txt";
    std::ofstream(path) << "12.50\n7.25\n30.00\n";
    EngineRig<AddingMachineSyntax> rig(SyntaxIds::AddingMachine);
    rig.tape.exitStyle = 1;
    ASSERT_TRUE(rig.engine->ImportFile(path.c_str()));
    rig.Keys("T");
    EXPECT_EQ(rig.Lines().back(), "49.75| T");
}
