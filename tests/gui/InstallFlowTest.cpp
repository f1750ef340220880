// The installer from the distribution disk in drive A:, end to end: its
// main dialog, the install dialog and its help, complete installs with each
// syntax and autostart choice, and an install over an earlier installation.
#include "resources/install_ids.h"
#include "tests/gui/InstallerDriver.h"

// After the Win32 headers it builds on.
#include <psapi.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

using namespace harness;
using namespace installer_test;

namespace {

// Names meet here from the packing list, folder listings and shortcut targets, which may spell one
// file in different letters. The file system ignores case, so both sides of a comparison are
// folded first.
std::string Upper(std::string text) {
    // toupper is undefined for negative values, which a plain char above 127 can be, so the
    // character goes through unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The names the disk's packing list gives the installed files: the 32-bit
// build becomes the executable, the 16-bit one is not copied.
std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    std::istringstream list(ReadFile("A:\\PACKING.LST"));
    int required = 0;
    std::string name;
    // Entries are read as a number and a name; the number is read just to step over it. The loop
    // ends at the first pair that does not parse, so a name holding a blank would cut the list
    // short there.
    while (list >> required >> name) {
        // For "pellix._32" the mark is at 6, so the name becomes "pellix" plus ".exe" and is
        // stored as PELLIX.EXE. A name without the mark, such as PACKING.LST, is kept whole.
        const std::size_t mark = name.find("._");
        if (name.find("._16") != std::string::npos) continue;
        if (mark != std::string::npos) name = name.substr(0, mark) + ".exe";
        names.push_back(Upper(name));
    }
    // Sorted after folding, since upper and lower case letters sort apart; UpperFiles does the
    // same, so the two lists can be compared as vectors.
    std::sort(names.begin(), names.end());
    return names;
}

// The folder's side of the comparison with ListedNames. It must fold and sort in the same way, or
// equal sets of files would compare as different.
std::vector<std::string> UpperFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& name : FolderFiles(folder)) names.push_back(Upper(name));
    std::sort(names.begin(), names.end());
    return names;
}

// Asks the installer's own control, so the call waits until the installer's thread answers. A
// control that does not exist reads as unchecked, because sending to a null window gives 0.
bool Checked(HWND dialog, int controlId) {
    return SendMessageA(GetDlgItem(dialog, controlId), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The group holds the two items, each pointing at the installed file.
void ExpectGroupFor(const std::string& destination) {
    // The whole listing is compared, so a missing icon fails, and so does a second one left by
    // installing again.
    EXPECT_EQ(FolderFiles(GroupFolder()), (std::vector<std::string>{"Install Pellix.lnk", "Pellix.lnk"}));
    EXPECT_EQ(Upper(LinkTarget(GroupFolder() + "\\Pellix.lnk")), Upper(destination + "\\pellix.exe"));
    EXPECT_EQ(Upper(LinkTarget(GroupFolder() + "\\Install Pellix.lnk")), Upper(destination + "\\INSTALL.EXE"));
}

using InstallFlow = InstallerTest;

// Nothing is installed here: the dialogs are opened, read and cancelled, and the button states are
// then checked again to show that looking around records nothing.
TEST_F(InstallFlow, FromTheFloppyOnlyInstallIsOfferedAndTheDialogsShowTheirDefaults) {
    ASSERT_TRUE(installer.Start());
    HWND main = installer.Main();
    EXPECT_TRUE(installer.Enabled(IDC_MAIN_INSTALL));
    EXPECT_FALSE(installer.Enabled(IDC_MAIN_UNINSTALL)) << "nothing is installed";
    EXPECT_FALSE(installer.Enabled(IDC_MAIN_DEMO)) << "the calculator on a floppy is not run";
    Screenshot("install-main-dialog");

    HWND dialog = installer.OpenInstallDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ControlText(dialog, IDC_INST_FROM), "A:\\");
    EXPECT_EQ(ControlText(dialog, IDC_INST_TO), "C:\\Pellix");
    EXPECT_TRUE(Checked(dialog, IDC_INST_SYNTAX_CALC));
    EXPECT_FALSE(Checked(dialog, IDC_INST_SYNTAX_ADDING));
    EXPECT_FALSE(Checked(dialog, IDC_INST_SYNTAX_RPN));
    EXPECT_FALSE(Checked(dialog, IDC_INST_AUTOSTART));
    EXPECT_FALSE(IsWindowEnabled(main)) << "the install dialog is modal";
    Screenshot("install-dialog");

    // Closing the help must leave the install dialog open behind it, which is why the dialog's
    // visibility is checked after the answer.
    installer.Click(dialog, IDC_INST_HELP);
    HWND help = installer.NextDialog();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(WindowText(help), "Vantor's Pellix Installation Help");
    Screenshot("install-help-dialog");
    ASSERT_TRUE(installer.Answer(help, IDOK));
    EXPECT_TRUE(IsWindowVisible(dialog));

    ASSERT_TRUE(installer.Answer(dialog, IDCANCEL));
    EXPECT_FALSE(installer.Enabled(IDC_MAIN_UNINSTALL));
    EXPECT_FALSE(installer.Enabled(IDC_MAIN_DEMO));
    EXPECT_EQ(WinIni("Pellix", "Path"), "");
    EXPECT_TRUE(installer.Exit());
}

TEST_F(InstallFlow, FromAHardDiskFolderThatFolderIsTheSourceAndDemoIsOffered) {
    CopyDisk(DiskCopy);
    // Started by its path in the copied folder instead of from the floppy; that folder, without
    // the file name, must then appear in the From field.
    ASSERT_TRUE(installer.Start(std::string(DiskCopy) + "\\INSTALL.EXE"));
    EXPECT_FALSE(installer.Enabled(IDC_MAIN_UNINSTALL));
    EXPECT_TRUE(installer.Enabled(IDC_MAIN_DEMO)) << "the demonstration runs the calculator beside the installer";
    HWND dialog = installer.OpenInstallDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ControlText(dialog, IDC_INST_FROM), DiskCopy);
    ASSERT_TRUE(installer.Answer(dialog, IDCANCEL));
    EXPECT_TRUE(installer.Exit());
}

// One row of the table below: what is chosen in the dialog, the state of WIN.INI before it, and
// what the line must hold afterwards.
struct InstallCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // The number is both the choice made in the dialog and the text expected in the Syntax
    // setting: 262 must be read back as "262".
    int syntax;
    bool autostart;
    const char* destination;
    const char* loadBefore;  // WIN.INI [windows] load= before the install
    // load= after it; "%s" stands for the installed program file as the
    // line names it (the short path form when the path holds a blank).
    const char* loadAfter;
    bool sameName;  // the line holds another program named pellix
};

// Puts the program's path in place of "%s". A pattern without one, such as "notepad.exe", comes
// back unchanged, since snprintf ignores surplus arguments. The result is cut at 599 characters,
// and any other percent sign in a pattern would be read as a format.
std::string Formatted(const char* pattern, const std::string& program) {
    char text[600] = "";
    std::snprintf(text, sizeof text, pattern, program.c_str());
    return text;
}

class InstallFlowCases : public InstallerTest, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(InstallFlowCases, CopiesTheDiskAndRecordsTheInstallation) {
    const InstallCase& c = GetParam();
    // Written before the installer starts, so that it finds the line in place whenever it reads
    // it. A case with no text here leaves WIN.INI as the fixture set it up.
    if (*c.loadBefore) WriteProfileStringA("windows", "load", c.loadBefore);
    ASSERT_TRUE(installer.Start());
    // The extra boxes the install is expected to show; the list stays empty unless the row names
    // another pellix on the line.
    std::vector<Box> notes;
    if (c.sameName)
        notes.push_back({"Warning", "A program with the same name is already in your win.ini 'Load=' line.",
                         "information", OkButton});
    ASSERT_TRUE(installer.Install({"A:\\", c.destination, c.syntax, c.autostart}, notes));
    EXPECT_TRUE(installer.Enabled(IDC_MAIN_UNINSTALL));
    EXPECT_TRUE(installer.Enabled(IDC_MAIN_DEMO));

    const std::string destination = c.destination;
    // Equality in both directions: a listed file that was not copied fails, and so does a file the
    // list does not name.
    EXPECT_EQ(UpperFiles(destination), ListedNames());
    EXPECT_EQ(ReadFile(destination + "\\pellix.exe"), ReadFile(ProgramPath("pellix.exe")))
        << "the expanded 32-bit build is the calculator as built";
    // These files are copied as they are, so their bytes can be compared with the disk's. The
    // executable is not among them because the disk holds it compressed.
    for (const char* name : {"INSTALL.EXE", "PACKING.LST", "pellix.chm", "pellix.tip"})
        EXPECT_EQ(ReadFile(destination + "\\" + name), ReadFile(std::string("A:\\") + name)) << name;

    EXPECT_EQ(WinIni("Pellix", "Path"), destination);
    EXPECT_EQ(Setting("Syntax"), std::to_string(c.syntax));
    EXPECT_EQ(Setting("Trig"), "0");
    // A blank separates programs on the load= line, so a path holding one would be read as two
    // entries. "C:\Program Files\Pellix" has its blank at 10 and therefore takes the short form,
    // while "C:\Pellix" is used as it stands.
    const std::string program = destination.find(' ') == std::string::npos ? destination + "\\pellix.exe"
                                                                             : ShortPath(destination) + "\\pellix.exe";
    // For the adding machine row the pattern "notepad.exe,%s" gives
    // "notepad.exe,C:\Pellix\pellix.exe".
    EXPECT_EQ(WinIni("windows", "load"), Formatted(c.loadAfter, program));
    ExpectGroupFor(destination);
    EXPECT_TRUE(installer.Exit());
}

INSTANTIATE_TEST_SUITE_P(
    Install, InstallFlowCases,
    ::testing::Values(
        // A leftover entry goes when autostart is not asked for.
        InstallCase{"CalculatorWithoutAutostart", 261, false, "C:\\Pellix", "notepad.exe C:\\Pellix\\pellix.exe",
                    "notepad.exe", false},
        InstallCase{"AddingMachineWithAutostart", 262, true, "C:\\Pellix", "notepad.exe", "notepad.exe,%s", false},
        InstallCase{"RpnWithAutostartIntoAFolderWithABlank", 263, true, "C:\\Program Files\\Pellix", "", "%s", false},
        // Told, and added all the same.
        InstallCase{"AutostartBesideAnotherPellix", 261, true, "C:\\Pellix", "C:\\Other\\pellix.exe",
                    "C:\\Other\\pellix.exe,%s", true}),
    [](const ::testing::TestParamInfo<InstallCase>& info) { return std::string(info.param.name); });

TEST_F(InstallFlow, InstallingOverAnEarlierInstallationMovesItsSettingsAndKeepsOneIconEach) {
    ASSERT_TRUE(installer.Start());
    ASSERT_TRUE(installer.Install({"A:\\", DefaultDestination, 263, true}));

    // An earlier version kept its settings beside the program.
    RemoveFile(SettingsFile());
    // With the current settings file removed and this one written, the folder looks as an earlier
    // version left it. Its Syntax of 262 differs from the 263 just installed, so the dialog shows
    // which of the two it read.
    const std::string earlier = std::string(DefaultDestination) + "\\pellix.ini";
    const std::string settings = "[Pellix]\r\nSyntax=262\r\nHistLines=5\r\n";
    WriteFile(earlier, settings);

    // Opening the dialog is what moves the settings: the old file is already gone while the dialog
    // is still up, before OK or Cancel.
    HWND dialog = installer.OpenInstallDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ControlText(dialog, IDC_INST_TO), DefaultDestination);
    EXPECT_TRUE(Checked(dialog, IDC_INST_AUTOSTART));
    EXPECT_TRUE(Checked(dialog, IDC_INST_SYNTAX_ADDING)) << "the syntax of the moved settings";
    EXPECT_FALSE(Exists(earlier));
    EXPECT_EQ(Setting("HistLines"), "5");
    ASSERT_TRUE(installer.Answer(dialog, IDCANCEL));
    EXPECT_EQ(ReadFile(earlier), settings) << "Cancel puts the settings back";
    EXPECT_FALSE(Exists(SettingsFile()));

    // The settings are moved a second time, now for good. The syntax chosen in the dialog replaces
    // the 262 that came with them, while HistLines, which the dialog does not ask for, keeps its
    // 5.
    ASSERT_TRUE(installer.Install({"A:\\", DefaultDestination, 261, true}));
    EXPECT_FALSE(Exists(earlier));
    EXPECT_EQ(Setting("HistLines"), "5") << "the user's settings stay";
    EXPECT_EQ(Setting("Syntax"), "261");
    // Both installs asked for autostart, so an entry added without looking for the first would
    // show up here twice.
    EXPECT_EQ(WinIni("windows", "load"), "C:\\Pellix\\pellix.exe") << "one entry";
    ExpectGroupFor(DefaultDestination);
    EXPECT_TRUE(installer.Exit());
}

// Yes to the question after an install starts the demonstration of the
// calculator just installed; Stop Demo closes it and puts back the settings
// the install wrote.
TEST_F(InstallFlow, YesAfterTheInstallDemonstratesTheInstalledCalculator) {
    ASSERT_TRUE(installer.Start());
    // The steps are taken one by one so that the question after the install can be answered with
    // Yes.
    HWND dialog = installer.SubmitInstall({"A:\\", DefaultDestination, 263, false});
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(installer.AcceptVersion());
    ASSERT_TRUE(installer.AcceptDemonstration());

    HWND demo = WaitForWindow("#32770", "Vantor's Pellix Demonstration");
    ASSERT_NE(demo, nullptr);
    HWND calculator = WaitForWindow("Pellix", "Vantor's Pellix");
    ASSERT_NE(calculator, nullptr);
    DWORD processId = 0;
    GetWindowThreadProcessId(calculator, &processId);
    // Opened while the calculator still runs, so that its end can be waited for after its window
    // is gone. SYNCHRONIZE is needed for that wait, the other two rights for reading the image
    // path.
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, processId);
    ASSERT_NE(process, nullptr);
    char image[MAX_PATH] = "";
    // A null module asks for the process's own executable, which tells the installed copy from
    // another pellix.exe.
    GetModuleFileNameExA(process, nullptr, image, MAX_PATH);
    EXPECT_EQ(Upper(image), Upper(std::string(DefaultDestination) + "\\pellix.exe"));
    EXPECT_EQ(Setting("Exit Style"), "1") << "the demonstration runs on its own settings";
    EXPECT_EQ(Setting("Syntax"), "") << "in the default syntax";
    // Polled, because the window can be found before its text has been filled in.
    EXPECT_TRUE(WaitUntil([demo] { return !ControlText(demo, IDC_DEMO_EXPLANATION).empty(); }))
        << "the first step is explained";
    Screenshot("install-then-demonstration");

    PressButton(demo, IDCANCEL);
    EXPECT_EQ(WaitForSingleObject(process, Patience), WAIT_OBJECT_0) << "Stop Demo closes the calculator";
    CloseHandle(process);
    ASSERT_TRUE(WaitUntil([demo] { return !IsWindow(demo); }));
    // The installer puts them back once it has seen the calculator end.
    EXPECT_TRUE(WaitUntil([] { return Setting("Syntax") == "263"; })) << "the settings the install wrote are back";
    EXPECT_EQ(Setting("Trig"), "0");
    EXPECT_EQ(Setting("Exit Style"), "");
    EXPECT_FALSE(Exists(WindowsDirectory() + "\\pxuser.ini"));
}

}  // namespace
