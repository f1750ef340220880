// The installer's guided demonstration: the calculator started beside the
// demonstration dialog and driven through the whole script, the user's
// settings file kept and put back, and the ways a demonstration can fail or be
// cut short (a calculator already running, one that cannot be started, one the
// user closes, Stop Demo while a step is timed).

#include "resources/install_ids.h"
#include "tests/gui/PellixDriver.h"

using namespace harness;
using namespace pellix_test;

namespace {

const char* const DemoCaption = "Vantor's Pellix Demonstration";

std::string BackupFile() { return WindowsDirectory() + "\\pxuser.ini"; }

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Where the installation is recorded; "" removes the record, so that the
// demonstration starts the calculator beside the installer.
void RecordInstallation(const std::string& directory) {
    WriteProfileStringA("Pellix", "Path", directory.empty() ? nullptr : directory.c_str());
}

DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

// Waits for a process the installer started (which the test has no handle
// of) to end, and ends it when it does not.
bool WaitForProcessEnd(DWORD process) {
    HANDLE handle = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, process);
    if (!handle) return true;
    const bool ended = WaitForSingleObject(handle, Patience) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(handle, 99);
    CloseHandle(handle);
    return ended;
}

// The menus a program shows open: its visible popup menu windows.
int OpenMenus(DWORD process) {
    int open = 0;
    for (HWND menu : WindowsOfProcess(process, "#32768"))
        if (IsWindowVisible(menu)) ++open;
    return open;
}

// The installer with its main dialog, whose Demo button the tests press.
class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        RemoveFile(SettingsFile());
        RemoveFile(BackupFile());
        RecordInstallation("");
    }
    void TearDown() override {
        if (HWND demo = FindWindowA("#32770", DemoCaption)) PressButton(demo, IDCANCEL);
        if (calculator) WaitForProcessEnd(ProcessOf(calculator));
        if (mainDialog) {
            PressButton(mainDialog, IDCANCEL);
            installer.WaitForExit();
        }
        RemoveFile(SettingsFile());
        RemoveFile(BackupFile());
        RecordInstallation("");
    }

    bool StartInstaller() {
        if (!installer.Start(ProgramPath("install.exe"))) return false;
        mainDialog = WaitForWindow("#32770", "Vantor's Pellix Installation");
        return mainDialog != nullptr;
    }
    // Presses Demo and waits for the calculator and the demonstration dialog.
    bool StartDemo() {
        PostCommand(mainDialog, IDC_MAIN_DEMO);
        calculator = WaitForWindow("Pellix", "Vantor's Pellix", Patience);
        demo = WaitForWindow("#32770", DemoCaption, Patience);
        return calculator && demo;
    }
    // Presses Next and waits until the step it runs is done.
    void Next() const {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(demo, WM_COMMAND, MAKEWPARAM(IDC_DEMO_NEXT, BN_CLICKED),
                            reinterpret_cast<LPARAM>(GetDlgItem(demo, IDC_DEMO_NEXT)), SMTO_NORMAL, Patience, &result);
    }
    std::string Instruction() const { return ControlText(demo, IDC_DEMO_INSTRUCTION); }
    std::string Explanation() const { return ControlText(demo, IDC_DEMO_EXPLANATION); }
    // The tape as the calculator holds it; the demonstration's lock is
    // lifted around the copy.
    std::vector<std::string> Tape() const {
        SendCommand(calculator, IDM_DEMO_LOCK, 0);
        std::vector<std::string> lines = CopiedTape(calculator);
        SendCommand(calculator, IDM_DEMO_LOCK, 1);
        return lines;
    }
    // A message box of the installer: a dialog besides its main dialog.
    HWND WaitForBox() const {
        HWND box = nullptr;
        WaitUntil([&] {
            for (HWND window : WindowsOfProcess(installer.Id(), "#32770"))
                if (window != mainDialog && IsWindowVisible(window)) box = window;
            return box != nullptr;
        });
        return box;
    }
    // Waits until the Demo button's handler has returned: the installer's
    // message loop takes what is posted to it only then.
    bool WaitForDemoEnd() {
        if (!WaitUntil([this] { return !IsWindow(demo); })) return false;
        ProgramProbe probe(mainDialog);
        return probe.Ready() && probe.WaitForPosted(Patience);
    }

    Program installer;
    HWND mainDialog = nullptr;
    HWND calculator = nullptr;
    HWND demo = nullptr;
};

}  // namespace

namespace {

// The texts each step leaves in the dialog (instruction, explanation), null
// where the step leaves the text as it was.
struct StepTexts {
    const char* instruction;
    const char* explanation;
};
const StepTexts scriptTexts[] = {
    /* 0 */ {"Press <Next> to learn how to remove the number pad",
             "Vantor's Pellix allows you to decide what to display on the screen.  For example, you probably don't "
             "need to show the number pad."},
    /* 1 */ {nullptr, nullptr},
    /* 2 */ {"Press <Next> to watch numbers being entered via the keyboard",
             "Using the keyboard is generally much more efficient than selecting numbers with the mouse."},
    /* 3 */ {"Press <Next> to reconfigure the Pellix.",
             "In fact, you may not want to see anything other than the entry line and the tape."},
    /* 4 */ {"Press <Next> to add more numbers to the tape.", "The tape will scroll as you enter more numbers."},
    /* 5 */ {"Try it now!  Click on the bottom frame of the Pellix window and drag it to a new length.",
             "You can control the visible length of the tape by resizing the main window."},
    /* 6 */ {"Press <Next> to shrink the display so that no tape is visible",
             "At times you may want to display only the entry line."},
    /* 7 */ {"Press <Next> to view the standard tape operations.",
             "Normally, however, it's very useful to see the tape.  You can save, print, and later reuse tape files."},
    /* 8 */ {nullptr, nullptr},
    /* 9 */ {"Press <Next> to watch the tape automatically recalculate after a change.",
             "You can also directly edit tape entries. Simply double-click on the item you wish to change and type "
             "the new value."},
    /* 10 */ {nullptr, nullptr},
    /* 11 */ {"Press <Next> to watch a portion of the existing tape reused for another calculation.",
              "You can reuse tape entries as well. First highlight the entries you wish to reuse, then press the 'u' "
              "key or the <Use> button."},
    /* 12 */ {nullptr, nullptr},
    /* 13 */ {"Click the right mouse button on the tape to examine the menu options (note that they are not active "
              "during this demo.",
              "You can also quickly paste a number from tape to entry line by clicking the right mouse button on the "
              "number and selecting 'Reuse Number'"},
    /* 14 */ {"Press <Next> to display the statistics buttons within the Pellix window.",
              "Vantor's Pellix enables you to calculate statistics with selected tape entries."},
    /* 15 */ {"Press <Next> to calculate the average of the highlighted entries.",
              "For example, you can calculate the average of the selected entries (even ones off screen)."},
    /* 16 */ {"Press <Next> to change the display to 2 decimal digits.",
              "You can also decide how many decimal places to show."},
    /* 17 */ {"Press <Next> to view the applicable menu options.",
              "Vantor's Pellix can behave like a calculator, adding machine, or scientific calculator."},
    /* 18 */ {nullptr, nullptr},
    /* 19 */ {"Press <Next> to begin exploring financial functions such as loan payments, investments, etc.",
              "You'll really appreciate this capability if you're familiar with one and not the others (there's a big "
              "difference!)."},
    /* 20 */ {"Press <Next> to bring up the loan dialog. Try it out!  Press <Close> when you are done.",
              "To calculate the monthly payment on a loan, press the <Pmt> button and use the popup dialog box."},
    /* 21 */ {"After you have closed the loan dialog, press <Next> to continue.", nullptr},
    /* 22 */ {"Please press the <Close> button in the loan dialog", "You must close the loan dialog to continue."},
    /* 23 */ {"Press <Next> to continue.",
              "Notice that your calculation has been recorded on the tape (which you could later edit if you "
              "wished)."},
    /* 24 */ {"Press <Next> to view the applicable menu commands",
              "Vantor's Pellix lets you cut and paste between other applications (Word, Excel, Notepad, ...)."},
    /* 25 */ {nullptr, nullptr},
    /* 26 */ {"Press <Next> to continue.",
              "It knows to align columns, ignore extra characters, and so forth.  You can even calculate with the "
              "pasted results."},
    /* 27 */ {nullptr,
              "Vantor's Pellix provides MANY other capabilities (trigonometry, keep on top, tip of the day ...)."},
    /* 28 */ {nullptr,
              "We recommend reviewing the 'Getting Started' help section when you first run the program (Vantor's "
              "Pellix has an extensive help system)."},
    /* 29 */ {"Press <Stop Demo> to close window.", "Demonstration complete."},
};

// Steps that show a menu or a change for a while; their timer runs the step after them.
bool Timed(int step) {
    return step == 1 || step == 8 || step == 10 || step == 12 || step == 18 || step == 25;
}
// How many menus a timed step leaves open (Configure and its Components or
// Syntax; File; Edit).
int MenusOpenAt(int step) { return step == 1 || step == 18 ? 2 : step == 8 || step == 25 ? 1 : 0; }

// What the calculator shows after the steps that change it.
class WholeDemo : public Demo {
protected:
    size_t Panels() const { return Children(calculator, "#32770").size(); }
    std::string Entry() const {
        const auto edits = Children(calculator, "Edit");
        return edits.empty() ? std::string() : WindowText(edits.front());
    }
    HWND AtTapePoint() const {
        POINT point{UnitsX(10), UnitsY(10)};
        return ChildWindowFromPoint(calculator, point);
    }

    void CheckCalculatorAfter(int step) {
        // The script types 5+1+3+6= and later -38+3+7+25=, changes line 8
        // (the 3) to -12 and reuses lines 8 to 10.
        const std::vector<std::string> first{"5\t +", "1\t +", "3\t +", "6\t =", "15\t T"};
        std::vector<std::string> tape = first;
        for (const char* line : {"", "15\t -", "38\t +", "3\t +", "7\t +", "25\t =", "12\t T"}) tape.push_back(line);
        std::vector<std::string> edited = tape;
        edited[8] = "-12\t +";
        edited[11] = "-3\t T";
        std::vector<std::string> reused = edited;
        for (const char* line : {"", "-12\t +", "7\t +", "25\t =", "20\t T"}) reused.push_back(line);
        switch (step) {
        case 2:
            EXPECT_EQ(Panels(), 4u);  // the number pad is gone (trigonometry was never shown)
            break;
        case 3:
            EXPECT_EQ(Tape(), first);
            break;
        case 4:
            EXPECT_EQ(Panels(), 0u);
            EXPECT_EQ(GetDlgCtrlID(AtTapePoint()), IDC_TAPE_LIST);
            break;
        case 5:
            EXPECT_EQ(Tape(), tape);
            break;
        case 7:
            EXPECT_TRUE(Children(calculator, "ListBox").empty());
            break;
        case 8:
            EXPECT_EQ(GetDlgCtrlID(AtTapePoint()), IDC_TAPE_LIST);
            break;
        case 11:
            EXPECT_EQ(Tape(), edited);
            break;
        case 13:
            EXPECT_EQ(Tape(), reused);
            break;
        case 15:
            EXPECT_EQ(Panels(), 1u);  // statistics
            break;
        case 16:
            EXPECT_EQ(Entry(), "6.6666666666667");  // (-12 + 7 + 25) / 3
            break;
        case 17:
            EXPECT_EQ(Entry(), "6.67");
            break;
        case 20:
            EXPECT_EQ(Panels(), 2u);  // statistics and finance
            break;
        default:
            break;
        }
    }
};

TEST_F(WholeDemo, RunsTheWholeScriptBesideTheCalculator) {
    // Installed in a directory with a blank, recorded without a trailing backslash.
    const std::string directory = "C:\\Pellix Demo";
    CreateDirectoryA(directory.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(ProgramPath("pellix.exe").c_str(), (directory + "\\pellix.exe").c_str(), FALSE));
    RecordInstallation(directory);
    ASSERT_TRUE(StartInstaller());
    ASSERT_TRUE(StartDemo());
    const DWORD process = ProcessOf(calculator);

    RECT calculatorFrame{}, mainFrame{};
    GetWindowRect(calculator, &calculatorFrame);
    GetWindowRect(mainDialog, &mainFrame);
    RECT frame{0, 0, 0, 0};
    AdjustWindowRect(&frame, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX, TRUE);
    EXPECT_EQ(calculatorFrame.left, 0);
    EXPECT_EQ(calculatorFrame.top, 0);
    EXPECT_EQ(mainFrame.left, UnitsX(116) + frame.right - frame.left);
    EXPECT_EQ(mainFrame.top, 0);
    EXPECT_EQ(Instruction(), "Start the demo by pressing <Next>.");
    EXPECT_EQ(StoredSetting("Left"), "0");
    Screenshot("demo_start");

    std::string instruction = Instruction(), explanation = Explanation();
    for (int step = 0; step <= 29; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (step == 22) {
            // Next while the loan dialog is open keeps the demonstration at this step.
            HWND loan = WaitForDialog(process, Patience);
            ASSERT_NE(loan, nullptr);
            EXPECT_EQ(WindowText(loan), "Loan Calculator");
            Next();
            EXPECT_EQ(Instruction(), scriptTexts[22].instruction);
            EXPECT_EQ(Explanation(), scriptTexts[22].explanation);
            Screenshot("demo_step_22_loan_open");
            PressButton(loan, IDCANCEL);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(loan); }));
            ++step;  // Next now runs step 23 at once
        }
        const bool byTimer = step > 0 && Timed(step - 1);
        if (!byTimer) Next();
        const StepTexts& texts = scriptTexts[step];
        if (texts.instruction) instruction = texts.instruction;
        if (texts.explanation) explanation = texts.explanation;
        if (byTimer) {
            EXPECT_TRUE(WaitUntil([&] { return Instruction() == instruction && Explanation() == explanation; }));
        }
        EXPECT_EQ(Instruction(), instruction);
        EXPECT_EQ(Explanation(), explanation);
        if (Timed(step)) {
            EXPECT_TRUE(WaitUntil([&] { return OpenMenus(process) == MenusOpenAt(step); }));
        }
        Screenshot("demo_step_" + std::string(step < 10 ? "0" : "") + std::to_string(step));
        CheckCalculatorAfter(step);
    }
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(demo, IDC_DEMO_NEXT)));

    PressButton(demo, IDCANCEL);
    EXPECT_TRUE(WaitForDemoEnd());
    EXPECT_TRUE(WaitForProcessEnd(process));
    EXPECT_FALSE(Exists(SettingsFile()));
    EXPECT_FALSE(Exists(BackupFile()));
    DeleteFileA((directory + "\\pellix.exe").c_str());
    RemoveDirectoryA(directory.c_str());
}

}  // namespace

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
