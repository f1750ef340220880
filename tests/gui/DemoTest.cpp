// The installer's guided demonstration: the user's settings file kept and put
// back, and the ways a demonstration can fail or be cut short (a calculator
// already running, one that cannot be started, one the user closes, Stop Demo
// while a step is timed).
#include "tests/gui/DemoDriver.h"

using namespace demo_test;

namespace {

TEST_F(Demo, RefusesWhileACalculatorRuns) {
    WriteBytes(SettingsFile(), "[Pellix]\r\nTips=0\r\n");
    Pellix running;
    ASSERT_TRUE(running.Start());
    ASSERT_TRUE(StartInstaller());
    PostCommand(mainDialog, IDC_MAIN_DEMO);
    HWND box = WaitForBox();
    ASSERT_NE(box, nullptr);
    const BoxInfo info = ReadBox(box);
    EXPECT_EQ(info.text, "You must first close any Vantor's Pellixs you have running!");
    EXPECT_EQ(info.caption, "Install Vantor's Pellix");
    EXPECT_EQ(info.icon, "warning");
    EXPECT_EQ(info.owner, mainDialog);
    PressButton(box, IDOK);
    EXPECT_TRUE(WaitForDemoEnd());
    EXPECT_EQ(ReadFile(SettingsFile()), "[Pellix]\r\nTips=0\r\n");
    EXPECT_FALSE(Exists(BackupFile()));
    EXPECT_EQ(FindWindowA("#32770", DemoCaption), nullptr);
    running.Close();
}

// The user's settings file and a backup that an interrupted demonstration
// may have left: what the demonstration runs with and what it leaves.
struct SettingsCase {
    const char* name;
    const char* userFile;     // null: none
    const char* staleBackup;  // null: none
    const char* backupAfter;  // null: none
};

class DemoSettingsFiles : public Demo, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(DemoSettingsFiles, AreKeptAsideAndPutBack) {
    const SettingsCase& c = GetParam();
    if (c.userFile) WriteBytes(SettingsFile(), c.userFile);
    if (c.staleBackup) WriteBytes(BackupFile(), c.staleBackup);
    // Not installed: the calculator starts from the installer's directory.
    ASSERT_TRUE(StartInstaller());
    ASSERT_TRUE(StartDemo());

    for (const char* key : {"Trig", "Left", "Top", "Tips"}) EXPECT_EQ(StoredSetting(key), "0") << key;
    EXPECT_EQ(StoredSetting("Exit Style"), "1");
    if (c.userFile) {
        EXPECT_EQ(ReadFile(BackupFile()), c.userFile);
    }

    PressButton(demo, IDCANCEL);
    ASSERT_TRUE(WaitForDemoEnd());
    EXPECT_TRUE(WaitForProcessEnd(ProcessOf(calculator)));
    EXPECT_EQ(Exists(SettingsFile()), c.userFile != nullptr);
    if (c.userFile) {
        EXPECT_EQ(ReadFile(SettingsFile()), c.userFile);
    }
    EXPECT_EQ(Exists(BackupFile()), c.backupAfter != nullptr);
    if (c.backupAfter) {
        EXPECT_EQ(ReadFile(BackupFile()), c.backupAfter);
    }
}

const char* const userBytes = "; mine\r\n[Pellix]\r\nLeft = 300\r\nTop=200\r\nTips=1\r\n\r\n[Other]\r\nx=\xe9\r\n";
const char* const staleBytes = "[Pellix]\r\nLeft=5\r\n";

INSTANTIATE_TEST_SUITE_P(
    Demo, DemoSettingsFiles,
    ::testing::Values(SettingsCase{"UserFileRestoredByteForByte", userBytes, nullptr, nullptr},
                      SettingsCase{"NoUserFileLeavesNoFile", nullptr, nullptr, nullptr},
                      SettingsCase{"StaleBackupGivesWayToTheFileInUse", userBytes, staleBytes, nullptr},
                      SettingsCase{"StaleBackupWithoutAFileInUseIsLeftAlone", nullptr, staleBytes, staleBytes}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

TEST_F(Demo, DoesNotStartWhenTheUserFileCannotBeKeptAside) {
    WriteBytes(SettingsFile(), userBytes);
    ASSERT_TRUE(CreateDirectoryA(BackupFile().c_str(), nullptr));  // no file can take this name
    ASSERT_TRUE(StartInstaller());
    PostCommand(mainDialog, IDC_MAIN_DEMO);
    HWND box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadBox(box).icon, "warning");
    PressButton(box, IDOK);
    EXPECT_TRUE(WaitForDemoEnd());
    EXPECT_EQ(FindWindowA("Pellix", nullptr), nullptr);
    EXPECT_EQ(ReadFile(SettingsFile()), userBytes);
    RemoveDirectoryA(BackupFile().c_str());
}

// A tape that a killed calculator left for its next start, and one that a
// demonstration cut short kept aside: the demonstration's calculator shows
// its window at once instead of asking about it, and the user's next start
// finds the newest of the two as it was.
struct LeftTapeCase {
    const char* name;
    const char* left;  // null: none
    const char* kept;  // null: none
    const char* after;
};

class DemoLeftTape : public Demo, public ::testing::WithParamInterface<LeftTapeCase> {};

TEST_P(DemoLeftTape, IsKeptAsideAndPutBack) {
    const LeftTapeCase& c = GetParam();
    RemoveRecoveryFiles();
    const std::string file = RecoveryFolder() + "recovery.tap";
    const std::string kept = RecoveryFolder() + "recovery.kept";
    if (c.left) WriteBytes(file, c.left);
    if (c.kept) WriteBytes(kept, c.kept);
    ASSERT_TRUE(StartInstaller());
    ASSERT_TRUE(StartDemo());
    EXPECT_TRUE(IsWindowVisible(calculator));
    EXPECT_EQ(WaitForDialog(ProcessOf(calculator), 0), nullptr) << "the calculator asks nothing";

    // The demonstration's own typing is kept in the first copy's file meanwhile.
    SendCommand(calculator, IDM_DEMO_LOCK, 0);
    SendChars(calculator, "5+1");
    SendCommand(calculator, IDM_DEMO_LOCK, 1);
    EXPECT_TRUE(WaitUntil([&] { return Exists(file) && ReadFile(file) != c.after; }));

    PressButton(demo, IDCANCEL);
    ASSERT_TRUE(WaitForDemoEnd());
    EXPECT_TRUE(WaitForProcessEnd(ProcessOf(calculator)));
    EXPECT_EQ(ReadFile(file), c.after);
    EXPECT_FALSE(Exists(kept));
    RemoveRecoveryFiles();
}

INSTANTIATE_TEST_SUITE_P(
    Demo, DemoLeftTape,
    ::testing::Values(LeftTapeCase{"LeftByAKilledCalculator", "a tape left behind", nullptr, "a tape left behind"},
                      LeftTapeCase{"KeptByAnInterruptedDemonstration", nullptr, "an older tape", "an older tape"},
                      LeftTapeCase{"TheNewerOfBoth", "a tape left behind", "an older tape", "a tape left behind"}),
    [](const ::testing::TestParamInfo<LeftTapeCase>& info) { return std::string(info.param.name); });

// An installation directory whose calculator cannot start, or starts without
// ever making its window.
struct StartCase {
    const char* name;
    const char* program;  // copied there as pellix.exe; null: nothing
};

class DemoStartFailure : public Demo, public ::testing::WithParamInterface<StartCase> {};

TEST_P(DemoStartFailure, SaysSoAndRestoresTheSettings) {
    const std::string directory = WindowsDirectory() + "\\temp\\pellix-broken";
    CreateDirectoryA(directory.c_str(), nullptr);
    const std::string program = directory + "\\pellix.exe";
    DeleteFileA(program.c_str());
    if (GetParam().program) {
        ASSERT_TRUE(CopyFileA(ProgramPath(GetParam().program).c_str(), program.c_str(), FALSE));
    }
    RecordInstallation(directory);
    WriteBytes(SettingsFile(), userBytes);
    ASSERT_TRUE(StartInstaller());

    PostCommand(mainDialog, IDC_MAIN_DEMO);
    HWND box = WaitForBox();
    ASSERT_NE(box, nullptr);
    const BoxInfo info = ReadBox(box);
    EXPECT_EQ(info.text, "Could not start Vantor's Pellix");
    EXPECT_EQ(info.caption, program);
    EXPECT_EQ(info.icon, "warning");
    PressButton(box, IDOK);
    EXPECT_TRUE(WaitForDemoEnd());
    EXPECT_EQ(ReadFile(SettingsFile()), userBytes);
    EXPECT_FALSE(Exists(BackupFile()));

    // The program that made no window was started by the installer for this test.
    if (HWND stray = FindWindowA("MinimalWindow", nullptr)) {
        PostMessageA(stray, WM_CLOSE, 0, 0);
        WaitForProcessEnd(ProcessOf(stray));
    }
    DeleteFileA(program.c_str());
    RemoveDirectoryA(directory.c_str());
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoStartFailure,
                         ::testing::Values(StartCase{"NoProgram", nullptr},
                                           StartCase{"NoMainWindow", "minimal_window.exe"}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(Demo, EndsWhenTheUserClosesTheCalculator) {
    WriteBytes(SettingsFile(), userBytes);
    ASSERT_TRUE(StartInstaller());
    ASSERT_TRUE(StartDemo());
    Next();
    PostMessageA(calculator, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitForProcessEnd(ProcessOf(calculator)));
    Next();
    EXPECT_TRUE(WaitForDemoEnd());
    EXPECT_EQ(ReadFile(SettingsFile()), userBytes);
    EXPECT_FALSE(Exists(BackupFile()));
}

TEST_F(Demo, StopDuringATimedStepEndsAtOnce) {
    ASSERT_TRUE(StartInstaller());
    ASSERT_TRUE(StartDemo());
    const DWORD process = ProcessOf(calculator);
    Next();
    Next();  // step 1: Configure, Components open for three seconds
    ASSERT_TRUE(WaitUntil([&] { return OpenMenus(process) == 2; }));
    PressButton(demo, IDCANCEL);
    EXPECT_TRUE(WaitForDemoEnd());
    EXPECT_TRUE(WaitForProcessEnd(process));
    EXPECT_FALSE(Exists(SettingsFile()));
}

}  // namespace
