// What the install dialog refuses at OK, each with its own message and then
// the failure note, the dialog staying open for the next try; and the
// version dialog, whose Cancel fails the install and is asked again.
#include "resources/install_ids.h"
#include "tests/gui/InstallerDriver.h"

using namespace harness;
using namespace installer_test;

namespace {

using InstallChecks = InstallerTest;

const Box FailureNote{"Pellix", InstallFailed, "warning", OkButton};

struct Refusal {
    const char* from;
    const char* to;
    std::vector<std::pair<Box, int>> boxes;  // each box and the button that answers it
};

TEST_F(InstallChecks, EachRefusalShowsItsMessageThenTheFailureNoteAndTheDialogStaysOpen) {
    const Box create{"Confirmation", "Destination directory does not exist (C:\\NewPellix) -- Create it?",
                     "question", OkCancelButtons};
    const Box createDeep{"Confirmation",
                         "Destination directory does not exist (C:\\NoParent\\Pellix) -- Create it?", "question",
                         OkCancelButtons};
    const std::vector<Refusal> refusals = {
        {"C:\\NoSuchDisk", "C:\\Pellix", {{{"Error", "Cannot access source directory: 'C:\\NoSuchDisk'", "warning", OkButton}, IDOK}}},
        {"A:\\", "A:\\", {{{"Warning", "Source and destination directory cannot be identical.", "", OkButton}, IDOK}}},
        {"A:\\", "C:\\NewPellix", {{create, IDCANCEL}}},
        // Only one level of directory is made.
        {"A:\\", "C:\\NoParent\\Pellix",
         {{createDeep, IDOK}, {{"Error", "Could not create directory: 'C:\\NoParent\\Pellix'", "warning", OkButton}, IDOK}}},
    };

    ASSERT_TRUE(installer.Start());
    HWND dialog = installer.OpenInstallDialog();
    ASSERT_NE(dialog, nullptr);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(std::string("From ") + refusal.from + ", To " + refusal.to);
        installer.Fill(dialog, {refusal.from, refusal.to, 261, false});
        installer.Click(dialog, IDOK);
        for (const auto& [box, answer] : refusal.boxes) ASSERT_TRUE(installer.Expect(box, answer));
        ASSERT_TRUE(installer.Expect(FailureNote, IDOK));
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(ControlText(dialog, IDC_INST_TO), refusal.to) << "the fields are kept for correcting";
    }
    EXPECT_FALSE(Exists("C:\\NewPellix"));
    EXPECT_FALSE(Exists("C:\\NoParent"));
    EXPECT_EQ(WinIni("Pellix", "Path"), "");
    ASSERT_TRUE(installer.Answer(dialog, IDCANCEL));
    EXPECT_FALSE(installer.Enabled(IDC_MAIN_UNINSTALL));
}

// The file system ignores letter case, so the disk's folder named in other
// letters (or with a trailing backslash) is the source itself: copying
// would put each file onto itself and empty it.
TEST_F(InstallChecks, FoldersDifferingOnlyInCaseAreIdenticalAndACancelledVersionIsAskedAgain) {
    CopyDisk(DiskCopy);
    const std::string list = ReadFile(std::string(DiskCopy) + "\\PACKING.LST");
    ASSERT_TRUE(installer.Start());
    HWND dialog = installer.OpenInstallDialog();
    ASSERT_NE(dialog, nullptr);
    for (const char* sameFolder : {"c:\\pellixdisk", "C:\\PELLIXDISK\\"}) {
        SCOPED_TRACE(sameFolder);
        installer.Fill(dialog, {DiskCopy, sameFolder, 262, false});
        installer.Click(dialog, IDOK);
        ASSERT_TRUE(installer.Expect(
            {"Warning", "Source and destination directory cannot be identical.", "", OkButton}, IDOK));
        ASSERT_TRUE(installer.Expect(FailureNote, IDOK));
    }

    installer.Fill(dialog, {DiskCopy, "C:\\PellixDisk2", 262, false});
    ASSERT_TRUE(CreateDirectoryA("C:\\PellixDisk2", nullptr));
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt ? "second OK" : "first OK");
        installer.Click(dialog, IDOK);
        // Past the identity check the version is chosen; its Cancel stops the
        // install before anything is copied.
        HWND version = installer.NextDialog();
        ASSERT_NE(version, nullptr);
        ASSERT_NE(GetDlgItem(version, IDC_WINVER_32), nullptr) << ReadBox(version).text;
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(version, IDC_WINVER_16))) << "the disk holds no 16-bit build";
        if (attempt == 0) {
            Screenshot("install-version-dialog");
            installer.Click(version, IDC_WINVER_HELP);
            HWND help = installer.NextDialog(version);
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(WindowText(help), "Select the best executable for your system...");
            Screenshot("install-version-help-dialog");
            ASSERT_TRUE(installer.Answer(help, IDOK));
        }
        ASSERT_TRUE(installer.Answer(version, IDCANCEL));
        ASSERT_TRUE(installer.Expect(FailureNote, IDOK));
        EXPECT_TRUE(IsWindowVisible(dialog));
    }
    EXPECT_EQ(ReadFile(std::string(DiskCopy) + "\\PACKING.LST"), list);
    EXPECT_EQ(ReadFile(std::string(DiskCopy) + "\\pellix._32"), ReadFile("A:\\pellix._32"));
    EXPECT_EQ(WinIni("Pellix", "Path"), "");
    ASSERT_TRUE(installer.Answer(dialog, IDCANCEL));
    RemoveDirectoryA("C:\\PellixDisk2");
}

}  // namespace

// A pasted page of text is cut to the folder buffers' size in both fields.
TEST_F(InstallChecks, APastedPageIsCutToAFolderName) {
    ASSERT_TRUE(installer.Start());
    HWND dialog = installer.OpenInstallDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(SetClipboardText(std::string(35108, 'x')));
    for (int id : {IDC_INST_FROM, IDC_INST_TO}) {
        HWND field = GetDlgItem(dialog, id);
        DWORD_PTR length = 0;
        SendMessageTimeoutA(field, EM_SETSEL, 0, -1, SMTO_NORMAL, Patience, &length);
        SendMessageTimeoutA(field, WM_PASTE, 0, 0, SMTO_NORMAL, Patience, &length);
        ASSERT_TRUE(SendMessageTimeoutA(field, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, Patience, &length)) << id;
        EXPECT_EQ(length, 260u) << id;
    }
}
