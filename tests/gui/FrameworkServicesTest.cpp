// The application context, string resources and FileSpec with the real
// common dialogs and message boxes, inside the driver.
#include "framework/WorkingFile.h"
#include "framework/ScaleDialogUnits.h"
#include "framework/ShowHelp.h"
#include "tests/gui/FrameworkTestSupport.h"
#include "tests/gui/HelpViewer.h"

#include <gtest/gtest.h>

#include <string>

using framework_test::BoxAnswer;
using framework_test::DialogWatcher;

namespace {

// Pairs of label and pattern, each ended by a zero; the literal's own terminator supplies the
// second zero that closes the list. Index 0 is the tapes, index 1 all files. It has to stay an
// array, because copying it as a C string would stop after the first label.
constexpr char Filter[] = "Pellix Tapes (*.px)\0*.px\0All Files (*.*)\0*.*\0";

std::string Text(const SimpleString& s) { return s.CStr(); }

void TypeFileName(HWND dialog, const char* name) {
    // Replaces the whole content of the field, including a name the dialog proposed.
    SendMessageA(harness::FileNameField(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name));
}

class FrameworkServices : public ::testing::Test {
protected:
    static void SetUpTestSuite() { framework_test::UseDriverModule(); }

    void SetUp() override {
        char temp[MAX_PATH] = "";
        GetTempPathA(sizeof temp, temp);
        // GetTempPathA ends its result with a backslash, so the name follows directly. The tick
        // count keeps the folders of separate runs apart.
        directory = std::string(temp) + "pellix-filespec-" + std::to_string(GetTickCount());
        CreateDirectoryA(directory.c_str(), nullptr);
        existing = directory + "\\TAPE.PX";
        HANDLE file = CreateFileA(existing.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        // Closed at once: the file was opened with no sharing, and an open handle would keep the
        // dialogs and FileSpec from using it.
        CloseHandle(file);
    }
    void TearDown() override {
        // RemoveDirectoryA removes only an empty folder, so a test that creates a file under
        // another name has to add it here. Deleting a name that was not created just fails.
        for (const char* name : {"TAPE.PX", "NEW.px"}) DeleteFileA((directory + "\\" + name).c_str());
        RemoveDirectoryA(directory.c_str());
    }

    std::string directory;
    std::string existing;
};

TEST_F(FrameworkServices, InitApplicationDescribesTheRunningModule) {
    char module[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, module, sizeof module);
    const std::string path = module;
    // The + 1 keeps the trailing backslash: C:\out\e2e_tests.exe gives C:\out\. Other tests append
    // file names to it directly.
    EXPECT_EQ(Text(AppContext::ModuleDirectory), path.substr(0, path.rfind('\\') + 1));
    EXPECT_EQ(Text(AppContext::ModuleName), "e2e_tests");
    EXPECT_EQ(Text(AppContext::ProfileFile), "e2e_tests.ini");
    EXPECT_EQ(AppContext::instance, GetModuleHandleA(nullptr));
    const LONG units = GetDialogBaseUnits();
    EXPECT_EQ(AppContext::baseUnitX, LOWORD(units));
    EXPECT_EQ(AppContext::baseUnitY, HIWORD(units));
    // Horizontal dialog units are quarters of the base width: with a base of 8, 116 units are 116
    // * 8 / 4 = 232 pixels.
    EXPECT_EQ(ScaleDialogUnits(116, 4), 116 * LOWORD(units) / 4);
}

TEST_F(FrameworkServices, StringResourcesLoadUpTo260Characters) {
    // Starts with other text, so the checks show that loading replaces it.
    SimpleString text("old");
    ASSERT_NE(text.LoadResource(9001), nullptr);  // a 300-character string
    EXPECT_EQ(text.Length(), 260u);
    EXPECT_EQ(std::string(text.CStr(), 10), "0123456789");
    EXPECT_EQ(text.LoadResource(9002), nullptr);  // none: the empty text
}

// The driver's own "Help Viewer" setting, 1: the HTML Help viewer, also under Wine.
void UseHtmlHelp(bool use) {
    // A null value deletes the key, so switching off leaves no setting behind for later tests.
    WritePrivateProfileStringA(AppContext::AppName.CStr(), "Help Viewer", use ? "1" : nullptr,
                               AppContext::ProfileFile.CStr());
}

TEST_F(FrameworkServices, HelpIsTheModulesOwnHelpFileAndAMissingOneIsNamed) {
    UseHtmlHelp(true);
    const std::string helpFile = Text(AppContext::ModuleDirectory) + "e2e_tests.chm";
    // A copy left by an earlier run would make the help open instead of being reported missing.
    harness::RemoveFile(helpFile);
    BoxAnswer answer;
    EXPECT_FALSE(ShowHelp(nullptr, 94, HELP_CONTEXT));
    EXPECT_EQ(answer.info.text,
              "Could not find the help file '" + helpFile + "'. Installing the program again puts it back.");
    EXPECT_EQ(answer.info.icon, "warning");
    EXPECT_EQ(harness::HelpWindowOf(GetCurrentProcessId()), nullptr);
    EXPECT_TRUE(ShowHelp(nullptr, 0, HELP_QUIT)) << "nothing to close";
    // The checks above are all EXPECTs, so a failed one still gets to this reset.
    UseHtmlHelp(false);
}

// The calculator's help file under the driver's name.
class FrameworkHelp : public FrameworkServices {
protected:
    void SetUp() override {
        FrameworkServices::SetUp();
        UseHtmlHelp(true);
        // FALSE lets the copy overwrite one that an interrupted run left behind.
        ASSERT_TRUE(CopyFileA(harness::ProgramPath("pellix.chm").c_str(), helpFile.c_str(), FALSE));
    }
    void TearDown() override {
        // The viewer is closed first, so that it does not hold the help file open when it is
        // deleted.
        ShowHelp(nullptr, 0, HELP_QUIT);
        harness::RemoveFile(helpFile);
        UseHtmlHelp(false);
        FrameworkServices::TearDown();
    }

    // Initialized when the fixture is constructed, before SetUp but after SetUpTestSuite, so the
    // module directory must be set up there.
    const std::string helpFile = Text(AppContext::ModuleDirectory) + "e2e_tests.chm";
    const harness::WorkingDirectory folder{Text(AppContext::ModuleDirectory)};
};

TEST_F(FrameworkHelp, ContextNumbersOpenTheirTopicOthersTheContentsAndSearchAndIndexTheirTabs) {
    const struct {
        UINT command;
        DWORD data;
        const char* tab;
        const char* selected;
    } cases[] = {
        {HELP_CONTEXT, 94, "Contents", "Tasks"},
        {HELP_CONTEXT, 113, "Contents", "Inflation Calculator"},
        {HELP_CONTEXT, 4711, "Contents", ""},  // no topic: the contents, nothing marked
        {HELP_COMMAND, 0, "Search", ""},
        {HELP_PARTIALKEY, 0, "Index", ""},
        {HELP_CONTENTS, 0, "Contents", ""},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(ShowHelp(nullptr, c.data, c.command)) << c.data;
        HWND help = harness::WaitForHelpWindow(GetCurrentProcessId());
        ASSERT_NE(help, nullptr) << c.data;
        EXPECT_EQ(harness::ShowingTab(help), c.tab) << c.data;
        std::string selected;
        // Only "Contents" begins with C. The other tabs have no marked entry to compare, so their
        // empty `selected` is not checked.
        if (*c.tab == 'C') {
            // Polled, because the entry may be marked only after the window appears. The lambda
            // stores its last reading in `selected`, which the failure message then prints.
            EXPECT_TRUE(harness::WaitUntil([&] { return (selected = harness::SelectedContentsEntry(help)) == c.selected; }))
                << c.data << ": " << selected;
        }
        ShowHelp(nullptr, 0, HELP_QUIT);
        // Waits until the viewer is gone; otherwise the next round could find this window and read
        // the old topic.
        EXPECT_TRUE(harness::WaitUntil([] { return !harness::HelpWindowOf(GetCurrentProcessId()); })) << c.data;
    }
}

TEST_F(FrameworkServices, OpenDialogStartsInTheDirectoryAndSetsTheChosenName) {
    FileSpec file("px");
    file.directory.Assign(directory.c_str());
    DialogWatcher watcher([](HWND dialog) {
        TypeFileName(dialog, "TAPE.PX");
        harness::PressButton(dialog, IDOK);
        return false;
    });
    // 'r' brings up the open dialog, 'w' the save dialog. The call blocks until the watcher has
    // answered, so the watcher has to exist first.
    const char* chosen = file.Choose('r', 0, Filter);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::string(chosen), existing);
    EXPECT_EQ(Text(file.directory), directory);
    EXPECT_EQ(Text(file.title), "TAPE.PX");
}

TEST_F(FrameworkServices, CancelledDialogLeavesTheNameAsItWas) {
    FileSpec file("px");
    // Gives the cancelled dialog a name to preserve.
    ASSERT_EQ(file.SetPath(existing.c_str()), 1);
    DialogWatcher watcher([](HWND dialog) {
        harness::PressButton(dialog, IDCANCEL);
        return false;
    });
    // The first argument 1 asks for a name through the dialog; with 0 the path already set is
    // opened without one.
    EXPECT_EQ(file.Open(1, "rb", 0, Filter), nullptr);
    EXPECT_EQ(watcher.Seen(), 1);
    EXPECT_EQ(Text(file.path), existing);
    EXPECT_EQ(file.stream, nullptr);
}

TEST_F(FrameworkServices, SaveDialogProposesTheTitleAndAddsTheDefaultExtension) {
    FileSpec file("px");
    ASSERT_EQ(file.SetPath(existing.c_str()), 1);
    std::string proposed;
    DialogWatcher watcher([&](HWND dialog) {
        // Read before the next line types over it.
        proposed = harness::WindowText(harness::FileNameField(dialog));
        // Typed without an extension: the "px" given to the constructor turns it into NEW.px.
        TypeFileName(dialog, "NEW");
        harness::PressButton(dialog, IDOK);
        return false;
    });
    std::FILE* stream = file.Open(1, "wb", 0, Filter);
    ASSERT_NE(stream, nullptr);
    // Closed before the checks, since TearDown cannot delete a file that is still open.
    file.Close();
    EXPECT_EQ(proposed, "TAPE.PX");
    EXPECT_EQ(Text(file.path), directory + "\\NEW.px");
    EXPECT_EQ(Text(file.title), "NEW.px");
    EXPECT_EQ(GetFileAttributesA((directory + "\\NEW.px").c_str()) != INVALID_FILE_ATTRIBUTES, true);
}

TEST_F(FrameworkServices, SaveDialogAsksBeforeReplacingAFile) {
    FileSpec file("px");
    file.directory.Assign(directory.c_str());
    bool asked = false;
    DialogWatcher watcher([&](HWND dialog) {
        // Two dialogs come up in turn, and only the save dialog has a file name field. Returning
        // true keeps the watcher going for the question that follows; false ends it.
        if (harness::FileNameField(dialog)) {
            TypeFileName(dialog, "TAPE.PX");
            harness::PressButton(dialog, IDOK);
            return true;
        }
        asked = true;  // the question whether to replace it
        harness::PressButton(dialog, IDYES);
        return false;
    });
    EXPECT_NE(file.Choose('w', 0, Filter), nullptr);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Text(file.path), existing);
}

TEST_F(FrameworkServices, OpenDialogRemembersTheFilterPickedEvenWhenCancelled) {
    FileSpec file("px");
    file.directory.Assign(directory.c_str());
    std::vector<LRESULT> shownFilter;
    // Builds a handler that notes the filter shown, picks another and cancels; -1 leaves the
    // filter alone. `pick` is captured by value because the handler outlives this call.
    auto pickAndCancel = [&](int pick) {
        return [&shownFilter, pick](HWND dialog) {
            HWND filters = GetDlgItem(dialog, cmb1);
            shownFilter.push_back(SendMessageA(filters, CB_GETCURSEL, 0, 0));
            if (pick >= 0) {
                SendMessageA(filters, CB_SETCURSEL, pick, 0);
                // CB_SETCURSEL does not notify the parent, so the notification a user's pick would
                // cause is sent by hand. Without it the dialog would not learn of the new filter.
                SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELENDOK), reinterpret_cast<LPARAM>(filters));
            }
            harness::PressButton(dialog, IDCANCEL);
            return false;
        };
    };
    {
        // Each watcher has its own block, so it is gone before the next dialog opens. The picks
        // run 1, then 0, then none: the second dialog shows 1, the save dialog 0, and the last
        // open dialog the 0 picked in the second.
        DialogWatcher watcher(pickAndCancel(1));
        file.Choose('r', 0, Filter);
    }
    {
        DialogWatcher watcher(pickAndCancel(0));
        file.Choose('r', 0, Filter);
    }
    {
        DialogWatcher watcher(pickAndCancel(-1));
        file.Choose('w', 0, Filter);
    }
    {
        DialogWatcher watcher(pickAndCancel(-1));
        file.Choose('r', 0, Filter);
    }
    // An ASSERT, because the lines below index the vector and a dialog that never appeared would
    // leave it short.
    ASSERT_EQ(shownFilter.size(), 4u);
    EXPECT_EQ(shownFilter[1], 1);  // the pair picked in the cancelled dialog before
    EXPECT_EQ(shownFilter[2], 0);  // save dialogs start at the first pair
    EXPECT_EQ(shownFilter[3], 0);
}

TEST_F(FrameworkServices, IllegalNameAndUnopenableFileAreReported) {
    FileSpec file("px");
    {
        BoxAnswer box;
        // An asterisk is a wildcard and cannot be part of a file name. SetPath answers 0 and
        // quotes the text as it was given.
        EXPECT_EQ(file.SetPath("C:\\TAPES\\BAD*.PX"), 0);
        ASSERT_EQ(box.Seen(), 1);
        EXPECT_EQ(box.info.text, "Illegal file name specified: 'C:\\TAPES\\BAD*.PX'");
        EXPECT_EQ(box.info.caption, "Error");
        EXPECT_EQ(box.info.icon, "warning");
    }
    const std::string missing = directory + "\\NO\\SUCH.PX";
    // Accepted although the folder NO does not exist: SetPath judges the form of the name, and the
    // failure shows only when the file is opened.
    ASSERT_EQ(file.SetPath(missing.c_str()), 1);
    {
        BoxAnswer box;
        EXPECT_EQ(file.Open(0, "rb", 0, Filter), nullptr);
        ASSERT_EQ(box.Seen(), 1);
        EXPECT_EQ(box.info.text, "Could not open file: '" + missing + "'");
        EXPECT_EQ(box.info.caption, "Error");
        EXPECT_EQ(box.info.icon, "warning");
    }
}

}  // namespace
