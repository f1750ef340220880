// The packing list at work, from a copy of the disk whose list the test
// changes: files that cannot be copied (a missing support file, a missing
// required file, an empty file), and hostile names, which neither the
// install nor the un-install may follow out of the two directories.
#include "resources/install_ids.h"
#include "tests/gui/InstallerDriver.h"

using namespace harness;
using namespace installer_test;

namespace {

constexpr char TestRoot[] = "C:\\PellixTest";
constexpr char Nested[] = "C:\\PellixTest\\Pellix";
const Box FailureNote{"Pellix", InstallFailed, "warning", OkButton};

std::string DiskList() { return ReadFile("A:\\PACKING.LST"); }

std::string WithLine(const std::string& list, const std::string& line) {
    std::string text = list;
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    return text + line + "\r\n";
}

struct CopyCase {
    const char* name;
    const char* line;       // added to the disk's list
    const char* emptyFile;  // made empty on the disk copy, or nullptr
    std::vector<Box> boxes;  // after the version dialog, each answered with OK
    bool installed;
};

class InstallPackingList : public InstallerTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(InstallPackingList, AFileThatCannotBeCopiedIsReported) {
    const CopyCase& c = GetParam();
    CopyDisk(DiskCopy, WithLine(DiskList(), c.line));
    if (c.emptyFile) WriteFile(std::string(DiskCopy) + "\\" + c.emptyFile, "");
    ASSERT_TRUE(installer.Start());
    HWND dialog = installer.SubmitInstall({DiskCopy, DefaultDestination, 261, false});
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(installer.AcceptVersion());
    for (const Box& box : c.boxes) ASSERT_TRUE(installer.Expect(box, IDOK));
    if (c.installed) {
        ASSERT_TRUE(installer.DeclineDemonstration());
        EXPECT_EQ(WinIni("Pellix", "Path"), DefaultDestination);
        EXPECT_EQ(ReadFile(std::string(DefaultDestination) + "\\pellix.exe"), ReadFile(ProgramPath("pellix.exe")));
    } else {
        ASSERT_TRUE(installer.Expect(FailureNote, IDOK));
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(WinIni("Pellix", "Path"), "");
        ASSERT_TRUE(installer.Answer(dialog, IDCANCEL));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Install, InstallPackingList,
    ::testing::Values(
        CopyCase{"MissingSupportFile", "0 pellix.hlp", nullptr,
                 {{"pellix.hlp", "Problem opening source file!", "warning", OkButton},
                  {"Pellix", "Non-fatal error encountered during installation. Some support files were not copied.",
                   "information", OkButton}},
                 true},
        CopyCase{"MissingRequiredFile", "1 pellix.dll", nullptr,
                 {{"pellix.dll", "Problem opening source file!", "warning", OkButton},
                  {"Pellix", "Could not copy program files!", "warning", OkButton}},
                 false},
        CopyCase{"EmptyFile", "1 empty.dat", "empty.dat",
                 {{"empty.dat", "Problem copying file!", "warning", OkButton},
                  {"Pellix", "Could not copy program files!", "warning", OkButton}},
                 false}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

using InstallSingleBuild = InstallerTest;

// A disk with neither compressed build: a note instead of the version
// choice, and the listed 16-bit build taken from the executable under its
// final name, copied byte for byte.
TEST_F(InstallSingleBuild, AnUncompressedExecutableIsInstalledWithoutTheVersionChoice) {
    std::string list = DiskList();
    list.replace(list.find("pellix._32"), 10, "pellix._16");
    CopyDisk(DiskCopy, list);
    RemoveFile(std::string(DiskCopy) + "\\pellix._32");
    CopyFileA(ProgramPath("pellix.exe").c_str(), (std::string(DiskCopy) + "\\pellix.exe").c_str(), FALSE);
    ASSERT_TRUE(installer.Start());
    HWND dialog = installer.SubmitInstall({DiskCopy, DefaultDestination, 261, false});
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(installer.Expect({"Information",
                                  "Please note that both 16-bit (Windows) and 32-bit (Windows '95) versions of this "
                                  "program are available from Vantor's Applications.",
                                  "", OkButton},
                                 IDOK));
    ASSERT_TRUE(installer.DeclineDemonstration());
    EXPECT_EQ(ReadFile(std::string(DefaultDestination) + "\\pellix.exe"), ReadFile(ProgramPath("pellix.exe")));
}

// Files outside the installation directory C:\PellixTest\Pellix that a
// hostile name could reach, and the names that reach them.
class InstallHostileList : public InstallerTest {
protected:
    void SetUp() override {
        InstallerTest::SetUp();
        RemoveTree(TestRoot);
        CreateDirectoryA(TestRoot, nullptr);
        WriteFile("C:\\escape.txt", Outside);
        WriteFile("C:\\drive.txt", Outside);
        WriteFile(std::string(TestRoot) + "\\victim.txt", Outside);
    }
    void TearDown() override {
        InstallerTest::TearDown();
        RemoveTree(TestRoot);
        RemoveFile("C:\\escape.txt");
        RemoveFile("C:\\drive.txt");
    }

    // Nothing outside the installation directory was made or removed or
    // changed, and nothing inside it carries a name the list did not give.
    void ExpectNothingOutside() const {
        EXPECT_EQ(ReadFile("C:\\escape.txt"), Outside);
        EXPECT_EQ(ReadFile("C:\\drive.txt"), Outside);
        EXPECT_EQ(ReadFile(std::string(TestRoot) + "\\victim.txt"), Outside);
        EXPECT_EQ(FolderFiles(TestRoot), (std::vector<std::string>{"Pellix", "victim.txt"}));
        EXPECT_FALSE(Exists(std::string(Nested) + "\\sub"));
        for (const std::string& name : FolderFiles(Nested)) {
            for (const char* part : {"yyyy", "escape", "drive", "inner"})
                EXPECT_EQ(name.find(part), std::string::npos) << name;
        }
    }

    // Answers every box with OK (No to a question) until `last` shows;
    // returns what the boxes said, `last` included.
    std::vector<BoxInfo> AnswerUntil(const std::vector<std::string>& last) {
        std::vector<BoxInfo> shown;
        while (HWND box = installer.NextDialog()) {
            shown.push_back(ReadBox(box));
            const bool question = shown.back().buttons == YesNoButtons;
            installer.Answer(box, question ? IDNO : IDOK);
            for (const std::string& text : last)
                if (shown.back().text.rfind(text, 0) == 0) return shown;
        }
        ADD_FAILURE() << "the installer stopped answering";
        return shown;
    }

    // A box refused the entry that begins with `name`.
    static bool Refused(const std::vector<BoxInfo>& boxes, const std::string& name) {
        const std::string refusal = "Invalid file name in packing list: '" + name;
        for (const BoxInfo& box : boxes)
            if (box.text.rfind(refusal, 0) == 0) return true;
        return false;
    }

    static constexpr char Outside[] = "outside\r\n";
};

struct Hostile {
    const char* line;
    const char* refused;  // how the refusal begins to quote it
};

const std::vector<Hostile> HostileLines = {
    {"0 ..\\escape.txt", "..\\escape.txt"},
    {"0 C:\\drive.txt", "C:\\drive.txt"},
    {"0 sub\\inner.txt", "sub\\inner.txt"},
    // Cut after 254 characters, the rest would read as a line of its own.
    {"", "0 yyyyyyyyyy"},
};

std::string LineOf(const Hostile& hostile) {
    return *hostile.line ? hostile.line : "0 " + std::string(252, 'y') + "1 ..\\escape.txt";
}

TEST_F(InstallHostileList, TheInstallRefusesNamesThatLeaveTheDirectory) {
    for (const Hostile& hostile : HostileLines) {
        SCOPED_TRACE(hostile.refused);
        CopyDisk(DiskCopy, WithLine(DiskList(), LineOf(hostile)));
        CreateDirectoryA((std::string(DiskCopy) + "\\sub").c_str(), nullptr);
        WriteFile(std::string(DiskCopy) + "\\sub\\inner.txt", "inner\r\n");
        ASSERT_TRUE(installer.Start());
        HWND dialog = installer.OpenInstallDialog();
        ASSERT_NE(dialog, nullptr);
        installer.Fill(dialog, {DiskCopy, Nested, 261, false});
        installer.Click(dialog, IDOK);
        const auto boxes = AnswerUntil({"Program installed.", InstallFailed});
        EXPECT_TRUE(Refused(boxes, hostile.refused));
        ExpectNothingOutside();
        if (IsWindowVisible(dialog)) installer.Answer(dialog, IDCANCEL);
        EXPECT_TRUE(installer.Exit());
        installer.Close();
        ResetSystem();
        RemoveTree(Nested);
    }
}

TEST_F(InstallHostileList, TheUninstallDeletesNothingOutsideTheDirectory) {
    ASSERT_TRUE(installer.Start());
    ASSERT_TRUE(installer.Install({"A:\\", Nested, 261, false}));
    std::string list = ReadFile(std::string(Nested) + "\\PACKING.LST");
    for (const Hostile& hostile : HostileLines) list = WithLine(list, LineOf(hostile));
    list = WithLine(list, "0 ..\\victim.txt");
    WriteFile(std::string(Nested) + "\\PACKING.LST", list);

    ASSERT_TRUE(installer.StartUninstall());
    const auto boxes = AnswerUntil({"This program has been removed from your system."});
    for (const Hostile& hostile : HostileLines) EXPECT_TRUE(Refused(boxes, hostile.refused)) << hostile.refused;
    EXPECT_TRUE(Refused(boxes, "..\\victim.txt"));
    ExpectNothingOutside();
    EXPECT_EQ(WinIni("Pellix", "Path"), "");
}

}  // namespace
