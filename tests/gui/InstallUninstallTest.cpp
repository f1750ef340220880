// Un-Install from the installer's main dialog after a real install: what it
// removes with each answer to the group question, a listed file already
// gone, and the refusals that leave everything in place.
#include "resources/install_ids.h"
#include "tests/gui/InstallerDriver.h"

using namespace harness;
using namespace installer_test;

namespace {

using InstallUninstall = InstallerTest;

// In the order FolderFiles sorts, since the tests compare whole vectors: 'I' comes before 'P'.
const std::vector<std::string> GroupItems{"Install Pellix.lnk", "Pellix.lnk"};

// Built afresh for each use and compared field by field in Expect, so a changed blank or button
// label fails the test.
Box GroupQuestion() {
    return {"Question", "Do you wish to remove the 'Vantor's Applications' group from Program Manager?", "question",
            YesNoButtons};
}

Box Removed(const std::string& path) {
    return {"Pellix",
            "This program has been removed from your system.  You may also wish to remove the directory in which "
            "it was installed: '" + path + "'.",
            "information", OkButton};
}

TEST_F(InstallUninstall, YesRemovesTheFilesSettingsAutostartEntryAndGroup) {
    // Another program's entry is put in load= before the install, so that the later checks can
    // show it kept while the installer's own entry comes and goes.
    WriteProfileStringA("windows", "load", "notepad.exe");
    ASSERT_TRUE(installer.Start());
    // The fields go in the order of Choice: from, to, syntax, autostart. 262 replaces the default
    // 261 and is the id of the control Fill clicks.
    ASSERT_TRUE(installer.Install({"A:\\", BlankDestination, 262, true}));
    // Blanks and commas separate the entries of load=, so a path through "Program Files" has to
    // stand there in its short form. ShortPath can only give that form while the folder exists.
    ASSERT_EQ(WinIni("windows", "load"), "notepad.exe," + ShortPath(BlankDestination) + "\\pellix.exe");
    ASSERT_EQ(FolderFiles(GroupFolder()), GroupItems);
    ASSERT_TRUE(Exists(std::string(BlankDestination) + "\\pellix.chm")) << "the help file is installed";

    ASSERT_TRUE(installer.StartUninstall());
    ASSERT_TRUE(installer.Expect(GroupQuestion(), IDYES));
    ASSERT_TRUE(installer.Expect(Removed(BlankDestination), IDOK));

    EXPECT_TRUE(Exists(BlankDestination)) << "the directory itself stays";
    // FolderFiles gives an empty list for a missing folder too, so this tells something only
    // together with the check above that the directory is there.
    EXPECT_EQ(FolderFiles(BlankDestination), std::vector<std::string>{});
    EXPECT_FALSE(Exists(SettingsFile()));
    EXPECT_EQ(WinIni("Pellix", "Path"), "");
    EXPECT_EQ(WinIni("windows", "load"), "notepad.exe") << "the short path form is taken off too";
    EXPECT_FALSE(Exists(GroupFolder()));
    EXPECT_FALSE(installer.Enabled(IDC_MAIN_UNINSTALL));
    EXPECT_FALSE(installer.Enabled(IDC_MAIN_DEMO)) << "started from the floppy";
    EXPECT_TRUE(installer.Exit());
}

TEST_F(InstallUninstall, NoKeepsTheGroupAndAFileAlreadyGoneIsReported) {
    ASSERT_TRUE(installer.Start());
    ASSERT_TRUE(installer.Install());
    // Deleted behind the installer's back while PACKING.LST still names it; the warning must come
    // before the group question and must not stop the rest.
    RemoveFile("C:\\Pellix\\pellix.tip");

    ASSERT_TRUE(installer.StartUninstall());
    ASSERT_TRUE(installer.Expect({"Warning", "Could not delete file: 'C:\\Pellix\\pellix.tip'", "warning", OkButton},
                                 IDOK));
    ASSERT_TRUE(installer.Expect(GroupQuestion(), IDNO));
    ASSERT_TRUE(installer.Expect({"Pellix", "Note that the application icons will no longer function.", "information",
                                  OkButton},
                                 IDOK));
    ASSERT_TRUE(installer.Expect(Removed(DefaultDestination), IDOK));

    EXPECT_EQ(FolderFiles(DefaultDestination), std::vector<std::string>{}) << "the rest is removed";
    EXPECT_FALSE(Exists(SettingsFile()));
    EXPECT_EQ(WinIni("Pellix", "Path"), "");
    EXPECT_EQ(FolderFiles(GroupFolder()), GroupItems);
}

// The three refusals run in one session of the installer. Each one has to leave enough in place
// for the next to be reached, so their order matters.
TEST_F(InstallUninstall, NoAtTheQuestionAMissingListAndAMissingPathChangeNothing) {
    ASSERT_TRUE(installer.Start());
    ASSERT_TRUE(installer.Install());
    const std::vector<std::string> installed = FolderFiles(DefaultDestination);

    // StartUninstall would answer Yes, so the question is opened and answered by hand here.
    installer.Click(installer.Main(), IDC_MAIN_UNINSTALL);
    HWND question = installer.NextDialog();
    ASSERT_NE(question, nullptr);
    // A plain push button has type 0 and a default one type 1, so this one bit tells them apart.
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(question, IDNO), GWL_STYLE) & BS_DEFPUSHBUTTON) << "No is the default";
    ASSERT_TRUE(installer.Answer(question, IDNO));
    EXPECT_EQ(FolderFiles(DefaultDestination), installed);

    // Kept so that the list can be put back: the last refusal must come from the missing path
    // alone, and the folder must match `installed` again.
    const std::string list = ReadFile("C:\\Pellix\\PACKING.LST");
    RemoveFile("C:\\Pellix\\PACKING.LST");
    ASSERT_TRUE(installer.StartUninstall());
    ASSERT_TRUE(installer.Expect({"Error",
                                  "Could not open list of files to delete (C:\\Pellix\\PACKING.LST)!  Make sure "
                                  "win.ni contains correct path for program.",
                                  "warning", OkButton},
                                 IDOK));
    EXPECT_EQ(WinIni("Pellix", "Path"), DefaultDestination);
    EXPECT_TRUE(Exists(SettingsFile()));
    WriteFile("C:\\Pellix\\PACKING.LST", list);

    // A null key deletes the whole section, Path included. It is not written back, so this case
    // comes last.
    WriteProfileStringA("Pellix", nullptr, nullptr);
    ASSERT_TRUE(installer.StartUninstall());
    ASSERT_TRUE(installer.Expect({"Pellix",
                                  "Cannot uninstall!  Only the person who installed this program can use the "
                                  "automatic uninstall feature.",
                                  "warning", OkButton},
                                 IDOK));
    EXPECT_EQ(FolderFiles(DefaultDestination), installed);
    EXPECT_TRUE(Exists(SettingsFile()));
    EXPECT_EQ(FolderFiles(GroupFolder()), GroupItems);
    EXPECT_TRUE(installer.Enabled(IDC_MAIN_UNINSTALL)) << "nothing was removed";
    EXPECT_TRUE(installer.Exit());
}

}  // namespace
