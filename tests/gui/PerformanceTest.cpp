// How fast the calculator answers under Wine, measured from the driver and
// printed, never asserted: timings on a shared machine vary too much for a
// pass/fail line. Each figure is a median over repetitions; start-up figures
// are taken in turn with the smallest program that opens one window, with
// that program holding as many child controls as the calculator, and with
// those controls under the calculator's own icon and menu, in the same Wine
// session, so that only the programs' own start-up differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CrashRecovery.h"
#include "base/SyntaxGlobals.h"
#include "framework/AppContext.h"
#include "framework/AppDataRecoveryHost.h"
#include "resources/ids.h"
#include "tests/gui/CalculatorSession.h"
#include "tests/gui/PellixDriver.h"
#include "tests/gui/RecoveryFiles.h"

// After the Win32 headers it builds on.
#include <psapi.h>

using namespace pellix_test;

namespace {

// Lines of a full tape.
constexpr int FullTape = 300;
// The child windows of the calculator's main window: the panels' 52
// controls, their 6 dialogs, the tape and the entry line.
constexpr const char* ChildControls = "60";
// The same under the calculator's class icon and main menu.
constexpr const char* ChildControlsInFrame = "60 frame";

double Now() {
    static const double ticksPerMs = [] {
        LARGE_INTEGER frequency{};
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / ticksPerMs;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

std::string List(const std::vector<double>& values) {
    std::string text;
    char one[32];
    for (double value : values) {
        std::snprintf(one, sizeof one, "%s%.1f", text.empty() ? "" : " ", value);
        text += one;
    }
    return text;
}

BOOL CALLBACK NoteUpdate(HWND child, LPARAM pending) {
    if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) *reinterpret_cast<bool*>(pending) = true;
    return TRUE;
}

// Whether the window or any of its visible descendants still waits for
// WM_PAINT (the update region lives in the server, so another process can
// ask).
bool AwaitsPaint(HWND window) {
    bool pending = GetUpdateRect(window, nullptr, FALSE) != FALSE;
    if (!pending) EnumChildWindows(window, NoteUpdate, reinterpret_cast<LPARAM>(&pending));
    return pending;
}

// Waits until the window and its children have handled their WM_PAINT and
// the thread is back at its queue, and returns that moment (Now()), or a
// negative value on time-out. RDW_UPDATENOW sends WM_PAINT to each window of
// the tree that needs it, so only windows with something to paint cost time;
// the check of every window's update region afterwards is not timed.
double PaintedAt(HWND window, double timeoutMs = harness::Patience) {
    const double start = Now();
    for (;;) {
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        harness::Sync(window);
        const double painted = Now();
        if (!AwaitsPaint(window)) return painted;
        if (painted - start > timeoutMs) return -1;
        Sleep(0);
    }
}

// A program started for timing: the milliseconds from CreateProcess until
// its visible top-level window of `className` has been painted and its
// thread is idle.
class TimedStart {
public:
    TimedStart(const std::string& exeName, const std::string& arguments, const char* className) {
        std::string commandLine = "\"" + harness::ProgramPath(exeName) + "\"";
        if (!arguments.empty()) commandLine += " " + arguments;
        std::vector<char> buffer(commandLine.begin(), commandLine.end());
        buffer.push_back('\0');
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        const double start = Now();
        if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
            return;
        WaitForInputIdle(info.hProcess, harness::Patience);
        window = VisibleWindow(className, harness::Patience);
        if (!window) return;
        const double painted = PaintedAt(window);
        if (painted >= 0) milliseconds = painted - start;
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof memory;
        if (GetProcessMemoryInfo(info.hProcess, &memory, sizeof memory))
            peakMiB = static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0);
    }
    TimedStart(const TimedStart&) = delete;
    TimedStart& operator=(const TimedStart&) = delete;
    // Closes the window; an unsaved tape is not saved.
    ~TimedStart() {
        if (!info.hProcess) return;
        if (window) PostMessageA(window, WM_CLOSE, 0, 0);
        const double start = Now();
        while (WaitForSingleObject(info.hProcess, 100) == WAIT_TIMEOUT && Now() - start < harness::Patience)
            for (HWND box : harness::WindowsOfProcess(info.dwProcessId, "#32770"))
                if (IsWindowVisible(box)) harness::PressButton(box, IDNO);
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(info.hProcess, 99);
            WaitForSingleObject(info.hProcess, harness::Patience);
            harness::RemoveRecoveryFiles();
        }
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }

    bool Painted() const { return milliseconds >= 0; }
    bool ShowsDialog() const {
        for (HWND box : harness::WindowsOfProcess(info.dwProcessId, "#32770"))
            if (IsWindowVisible(box)) return true;
        return false;
    }

    PROCESS_INFORMATION info{};
    HWND window = nullptr;
    double milliseconds = -1;
    double peakMiB = -1;  // peak working set once painted

private:
    HWND VisibleWindow(const char* className, double timeoutMs) const {
        const double start = Now();
        do {
            for (HWND found : harness::WindowsOfProcess(info.dwProcessId, className))
                if (IsWindowVisible(found)) return found;
            Sleep(1);
        } while (Now() - start < timeoutMs);
        return nullptr;
    }
};

// The calculator as a user starts it for the first time, without the tip.
void PlainSettings() { WriteSettings({{"Tips", "0"}}); }

// The smallest program, the same with the calculator's count of child
// controls, once more in the calculator's frame, and the calculator, `rounds`
// times in turn after one unmeasured start of each (which brings the files
// into the cache).
struct StartupFigures {
    std::vector<double> minimal, controls, framed, pellix;
    std::vector<double> minimalMiB, pellixMiB;
};

void TimeStart(const char* exeName, const char* arguments, const char* className, std::vector<double>& runs,
               std::vector<double>* peaks = nullptr) {
    TimedStart program(exeName, arguments, className);
    EXPECT_TRUE(program.Painted()) << exeName << " " << arguments;
    EXPECT_FALSE(program.ShowsDialog()) << exeName << " " << arguments;
    if (program.Painted()) runs.push_back(program.milliseconds);
    if (peaks && program.peakMiB >= 0) peaks->push_back(program.peakMiB);
}

StartupFigures MeasureStartups(int rounds) {
    StartupFigures figures;
    PlainSettings();
    { TimedStart warm("minimal_window.exe", "", "MinimalWindow"); }
    { TimedStart warm("minimal_window.exe", ChildControls, "MinimalWindow"); }
    { TimedStart warm("minimal_window.exe", ChildControlsInFrame, "MinimalWindow"); }
    { TimedStart warm("pellix.exe", "", "Pellix"); }
    for (int round = 0; round < rounds; ++round) {
        TimeStart("minimal_window.exe", "", "MinimalWindow", figures.minimal, &figures.minimalMiB);
        TimeStart("minimal_window.exe", ChildControls, "MinimalWindow", figures.controls);
        TimeStart("minimal_window.exe", ChildControlsInFrame, "MinimalWindow", figures.framed);
        TimeStart("pellix.exe", "", "Pellix", figures.pellix, &figures.pellixMiB);
    }
    return figures;
}

// Text of exactly `size` bytes made of `line` (given a line number) over
// and over; the last whole line is followed by blanks, so no number is cut.
template <typename Line>
std::string RepeatedLines(std::size_t size, Line line) {
    std::string text;
    text.reserve(size + 64);
    for (unsigned n = 0; text.size() < size; ++n) text += line(n);
    text.resize(text.rfind("\r\n", size - 2) + 2);
    text.append(size - text.size(), ' ');
    return text;
}

// What a user's other program exports: amounts with operators, a total
// every tenth line (about 90,000 numbers in a megabyte).
std::string Amounts(unsigned n) {
    const unsigned value = (n * 7919u) % 100000u;
    char line[48];
    std::snprintf(line, sizeof line, "%u.%02u\t%s\r\n", value / 100, value % 100,
                  n % 10 == 9 ? "=" : (n % 3 ? "+" : "-"));
    return line;
}

// The most numbers a megabyte can hold one a line: a digit each.
std::string Digits(unsigned n) { return std::string(1, static_cast<char>('1' + n % 9)) + "\r\n"; }

bool WriteWholeFile(const std::string& path, const std::string& text) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    return written == text.size();
}

// The digits of the entry line, without separators.
std::string EntryDigits(const calculator::Session& calc) {
    std::string entry = calc.EntryText();
    entry.erase(std::remove_if(entry.begin(), entry.end(), [](char c) { return c < '0' || c > '9'; }), entry.end());
    return entry;
}

// One a line, 1 to `count`.
std::string CountedLines(int count) {
    std::string numbers;
    for (int n = 1; n <= count; ++n) numbers += std::to_string(n) + "\r\n";
    return numbers;
}

// Pastes the numbers 1 to FullTape; false unless the tape then holds them all.
bool PasteFullTape(const calculator::Session& calc) {
    if (!harness::SetClipboardText(CountedLines(FullTape))) return false;
    harness::SendCommand(calc.Main(), IDM_PASTE);
    return calc.TapeCount() == FullTape;
}

// The milliseconds from sending `command` until the window has handled it
// and repainted everything.
double TimeCommand(const calculator::Session& calc, WPARAM command) {
    const double start = Now();
    harness::SendCommand(calc.Main(), command);
    const double painted = PaintedAt(calc.Main());
    return painted < 0 ? -1 : painted - start;
}

// Starts the calculator, opens `path` through File > Open and returns the
// milliseconds from the dialog's OK until the tape holds `lines` lines and
// everything is repainted; negative when that did not happen.
double TimeFileOpen(const std::string& path, int lines) {
    TimedStart program("pellix.exe", "", "Pellix");
    if (!program.Painted()) return -1;
    harness::PostCommand(program.window, IDM_OPEN);
    HWND dialog = harness::WaitForDialog(program.info.dwProcessId);
    if (!dialog) return -1;
    SendMessageA(harness::FileNameField(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    const double start = Now();
    harness::PressButton(dialog, IDOK);
    if (!harness::WaitForNoDialog(program.info.dwProcessId)) return -1;
    const double painted = PaintedAt(program.window);
    DWORD_PTR count = 0;
    SendMessageTimeoutA(GetDlgItem(program.window, IDC_TAPE_LIST), LB_GETCOUNT, 0, 0, SMTO_NORMAL, harness::Patience,
                        &count);
    if (painted < 0 || count != static_cast<DWORD_PTR>(lines)) return -1;
    return painted - start;
}
}  // namespace

TEST(Performance, StartupToFirstPaintedWindowAgainstMinimalProgram) {
    const StartupFigures figures = MeasureStartups(15);
    ASSERT_FALSE(figures.minimal.empty());
    ASSERT_FALSE(figures.controls.empty());
    ASSERT_FALSE(figures.framed.empty());
    ASSERT_FALSE(figures.pellix.empty());
    const double pellix = Median(figures.pellix), controls = Median(figures.controls),
                 framed = Median(figures.framed), minimal = Median(figures.minimal);
    std::printf("[ PERF     ] start-up: pellix %.1f ms median, the minimal program with 60 child controls %.1f ms "
                "median, ratio %.2f (target 1.10)\n",
                pellix, controls, pellix / controls);
    std::printf("[ PERF     ]   the same controls under the calculator's icon and menu: %.1f ms median; pellix "
                "%.2f x\n",
                framed, pellix / framed);
    std::printf("[ PERF     ]   the plain minimal program: %.1f ms median; pellix %.2f x, with 60 controls %.2f x\n",
                minimal, pellix / minimal, controls / minimal);
    std::printf("[ PERF     ] peak working set after start-up: pellix %.1f MiB median (target 25), the minimal "
                "program %.1f MiB\n",
                Median(figures.pellixMiB), Median(figures.minimalMiB));
    std::printf("[ PERF     ]   pellix   runs: %s\n", List(figures.pellix).c_str());
    std::printf("[ PERF     ]   controls runs: %s\n", List(figures.controls).c_str());
    std::printf("[ PERF     ]   framed   runs: %s\n", List(figures.framed).c_str());
    std::printf("[ PERF     ]   minimal  runs: %s\n", List(figures.minimal).c_str());
}

// The calculator is driven without the probe's hooks: a hook on its thread
// would add a call into the hook library to every message it handles.
TEST(Performance, EditingLineOneOfAFullTape) {
    calculator::Session calc;
    ASSERT_TRUE(calc.Start());
    ASSERT_TRUE(PasteFullTape(calc));
    HWND list = calc.TapeList();
    SendMessageA(list, LB_SETTOPINDEX, 0, 0);
    ASSERT_GE(PaintedAt(calc.Main()), 0);

    // Line 1 alternates between 7 and 8, so that every commit changes it.
    const int repetitions = 21;
    std::vector<double> handled, painted;
    for (int rep = 0; rep < repetitions; ++rep) {
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        SendMessageA(list, LB_SETSEL, TRUE, 0);
        harness::SendCommand(calc.Main(), IDM_MODIFY_NUMBER);
        HWND editor = FindWindowExA(list, nullptr, "Edit", nullptr);
        ASSERT_NE(editor, nullptr);
        calc.Type(editor, rep % 2 ? "8" : "7");
        ASSERT_GE(PaintedAt(calc.Main()), 0);

        const double start = Now();
        DWORD_PTR result = 0;
        SendMessageTimeoutA(editor, WM_CHAR, '\r', 1, SMTO_NORMAL, harness::Patience, &result);
        const double done = Now();
        const double shown = PaintedAt(calc.Main());
        ASSERT_GE(shown, 0);
        handled.push_back(done - start);
        painted.push_back(shown - start);
        ASSERT_EQ(FindWindowExA(list, nullptr, "Edit", nullptr), nullptr);
    }
    // The running sum of 1 to 300 with line 1 made 7 or 8 (the last was 7).
    EXPECT_EQ(EntryDigits(calc), "45156");
    std::printf("[ PERF     ] edit of line 1 of %d: %.2f ms median to repainted (target 16), %.2f ms to handled\n",
                FullTape, Median(painted), Median(handled));
    std::printf("[ PERF     ]   repainted runs: %s\n", List(painted).c_str());
}

// Undo puts a tape back as it was, so its cost follows the tape, not the
// history: on a full tape, a Delete of its first line, then its undo and its
// redo, each timed from the command until everything is repainted. The
// Delete is the floor: both change the list box's count of items.
TEST(Performance, UndoAndRedoOnAFullTape) {
    calculator::Session calc;
    ASSERT_TRUE(calc.Start());
    ASSERT_TRUE(PasteFullTape(calc));
    HWND list = calc.TapeList();

    const int repetitions = 21;
    std::vector<double> deletes, undos, redos;
    for (int rep = 0; rep < repetitions; ++rep) {
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        SendMessageA(list, LB_SETSEL, TRUE, 0);
        ASSERT_GE(PaintedAt(calc.Main()), 0);
        deletes.push_back(TimeCommand(calc, IDM_DELETE));
        ASSERT_EQ(calc.TapeCount(), FullTape - 1);
        undos.push_back(TimeCommand(calc, IDM_UNDO));
        ASSERT_EQ(calc.TapeCount(), FullTape);
        redos.push_back(TimeCommand(calc, IDM_REDO));
        ASSERT_EQ(calc.TapeCount(), FullTape - 1);
        harness::SendCommand(calc.Main(), IDM_UNDO);
    }
    // The sum of 1 to 300 again, as before the first Delete.
    EXPECT_EQ(EntryDigits(calc), "45150");
    std::printf("[ PERF     ] Delete of line 1 of %d: %.2f ms median to repainted (the floor)\n", FullTape,
                Median(deletes));
    std::printf("[ PERF     ] its undo: %.2f ms median to repainted, %.2f x the floor; its redo %.2f ms\n",
                Median(undos), Median(undos) / Median(deletes), Median(redos));
    std::printf("[ PERF     ]   runs: delete %s; undo %s; redo %s\n", List(deletes).c_str(), List(undos).c_str(),
                List(redos).c_str());
}

// Each action of the tape-line menu on line 2 of a full tape (a line cannot
// go before line 1 while the tape is full), its undo and its redo, timed
// from the command until everything is repainted. The floor is a command
// that changes nothing (IDM_FOCUS_MAIN): what the driver's round trip and
// its wait for painting cost.
TEST(Performance, LineActionsOnAFullTapeWithTheirUndoAndRedo) {
    calculator::Session calc;
    ASSERT_TRUE(calc.Start());
    ASSERT_TRUE(PasteFullTape(calc));
    HWND list = calc.TapeList();
    struct Action {
        const char* name;
        WPARAM command;
        int count;  // lines afterwards
        std::vector<double> done, undone, redone;
    };
    Action actions[] = {{"Delete", IDM_DELETE, FullTape - 1, {}, {}, {}},
                        {"Cut", IDM_CUT, FullTape - 1, {}, {}, {}},
                        {"Insert Line", IDM_INSERT_LINE, FullTape, {}, {}, {}},
                        {"Make Break", IDM_MAKE_BREAK, FullTape, {}, {}, {}}};
    std::vector<double> floor;
    for (int rep = 0; rep < 15; ++rep) {
        floor.push_back(TimeCommand(calc, IDM_FOCUS_MAIN));
        for (Action& action : actions) {
            SendMessageA(list, LB_SETSEL, FALSE, -1);
            SendMessageA(list, LB_SETSEL, TRUE, 1);
            ASSERT_GE(PaintedAt(calc.Main()), 0);
            action.done.push_back(TimeCommand(calc, action.command));
            ASSERT_EQ(calc.TapeCount(), action.count) << action.name;
            action.undone.push_back(TimeCommand(calc, IDM_UNDO));
            ASSERT_EQ(calc.TapeCount(), FullTape) << action.name;
            action.redone.push_back(TimeCommand(calc, IDM_REDO));
            ASSERT_EQ(calc.TapeCount(), action.count) << action.name;
            harness::SendCommand(calc.Main(), IDM_UNDO);
        }
    }
    // The sum of 1 to 300 again, as before the first action.
    EXPECT_EQ(EntryDigits(calc), "45150");
    std::printf("[ PERF     ] a command that changes nothing: %.2f ms median to repainted (the floor)\n",
                Median(floor));
    for (const Action& action : actions) {
        std::printf("[ PERF     ] %s of line 2 of %d: %.2f ms median to repainted (target 16.7), its undo %.2f ms, "
                    "its redo %.2f ms\n",
                    action.name, FullTape, Median(action.done), Median(action.undone), Median(action.redone));
        std::printf("[ PERF     ]   runs: %s; undo %s; redo %s\n", List(action.done).c_str(),
                    List(action.undone).c_str(), List(action.redone).c_str());
    }
    std::printf("[ PERF     ]   floor runs: %s\n", List(floor).c_str());
}

// A batch of entries reaches the windows once, so 300 numbers cost little
// more than 10. Each figure is timed on an emptied tape (Clear), from the
// command until everything is repainted.
TEST(Performance, BatchesOfEntriesAgainstTenPastedNumbers) {
    calculator::Session calc;
    ASSERT_TRUE(calc.Start({{"Exit Style", "1"}}));
    const int repetitions = 9;
    std::vector<double> ten, full, reuse, block;
    for (int rep = 0; rep < repetitions; ++rep) {
        harness::SendCommand(calc.Main(), IDM_CLEAR);
        ASSERT_TRUE(harness::SetClipboardText(CountedLines(10)));
        ten.push_back(TimeCommand(calc, IDM_PASTE));
        ASSERT_EQ(calc.TapeCount(), 10);
        EXPECT_EQ(EntryDigits(calc), "55");

        harness::SendCommand(calc.Main(), IDM_CLEAR);
        ASSERT_TRUE(harness::SetClipboardText(CountedLines(FullTape)));
        full.push_back(TimeCommand(calc, IDM_PASTE));
        ASSERT_EQ(calc.TapeCount(), FullTape);
        EXPECT_EQ(EntryDigits(calc), "45150");

        // Every line reused: the tape rolls over to the 300 new ones.
        SendMessageA(calc.TapeList(), LB_SETSEL, TRUE, -1);
        reuse.push_back(TimeCommand(calc, IDM_REUSE_LINES));
        ASSERT_EQ(calc.TapeCount(), FullTape);
        EXPECT_EQ(EntryDigits(calc), "90300");

        // The 300 lines as a tape-lines block, pasted onto an empty tape.
        SendMessageA(calc.TapeList(), LB_SETSEL, TRUE, -1);
        harness::SendCommand(calc.Main(), IDM_COPY);
        harness::SendCommand(calc.Main(), IDM_CLEAR);
        block.push_back(TimeCommand(calc, IDM_PASTE));
        ASSERT_EQ(calc.TapeCount(), FullTape);
        EXPECT_EQ(EntryDigits(calc), "45150");
    }
    const double floor = Median(ten);
    std::printf("[ PERF     ] paste of 10 numbers: %.1f ms median until idle (the floor)\n", floor);
    std::printf("[ PERF     ] paste of 300 numbers: %.1f ms median until idle, %.2f x the floor (targets 50 ms, 3 x)\n",
                Median(full), Median(full) / floor);
    std::printf("[ PERF     ] Reuse of 300 selected lines: %.1f ms median until idle (target 50)\n", Median(reuse));
    std::printf("[ PERF     ] paste of a 300-record tape-lines block: %.1f ms median until idle (target 50)\n",
                Median(block));
    std::printf("[ PERF     ]   runs: 10 numbers %s; 300 numbers %s; reuse %s; block %s\n", List(ten).c_str(),
                List(full).c_str(), List(reuse).c_str(), List(block).c_str());
}

// The entry value the calculator's recovery file holds; NaN while there is
// no whole file.
double KeptEntry() {
    RecoveredTape kept;
    return recovery_test::ReadKept(recovery_test::RecoveryFile(), kept) ? kept.entry.value.Value() : std::nan("");
}

// Waits until the recovery file holds `entry`, reading it about every
// millisecond (a reader that never lets go of the file would keep the
// calculator from replacing it); returns that moment, or a negative value on
// time-out.
double KeptAt(double entry) {
    const double start = Now();
    while (KeptEntry() != entry) {
        if (Now() - start > harness::Patience) return -1;
        Sleep(1);
    }
    return Now();
}

// What keeping a full tape costs after a change: the file made from the
// tape, written and moved over the old one, timed in this process on the
// same system calls the calculator makes (in a folder of its own); and in
// the calculator, a digit typed onto the entry under a full tape until its
// recovery file holds it (this includes the polling of the file).
TEST(Performance, KeepingAFullTapeForTheNextStart) {
    AppContext::AppName = "Pellix";
    std::vector<double> written, unchanged;
    {
        AppDataRecoveryHost host("Pellix performance");
        CrashRecovery recovery(host);
        ASSERT_TRUE(recovery.Claim());
        Tape::LineList lines;
        for (int i = 1; i <= FullTape; ++i) lines.push_back(std::make_unique<TapeLine>(i * 12.34, '+', 0, ' '));
        FileSpec file;
        file.modified = 1;
        for (int rep = 1; rep <= 31; ++rep) {
            const double start = Now();
            recovery.Keep(RecoveryImage::Make(lines, Number(rep), file, SyntaxIds::Calculator), 0);
            const double kept = Now();
            recovery.Keep(RecoveryImage::Make(lines, Number(rep), file, SyntaxIds::Calculator), 0);
            unchanged.push_back(Now() - kept);
            written.push_back(kept - start);
        }
        const std::string folder = host.Folder();
        recovery.End();
        RemoveDirectoryA(folder.c_str());
    }

    calculator::Session calc;
    ASSERT_TRUE(calc.Start({{"Exit Style", "1"}}));
    ASSERT_TRUE(PasteFullTape(calc));
    std::vector<double> typed;
    for (int rep = 0; rep < 21; ++rep) {
        const char digit = static_cast<char>('1' + rep % 9);
        harness::SendChars(calc.Main(), "\x0c");  // CE: the entry shows 0
        ASSERT_GE(KeptAt(0), 0);
        const double start = Now();
        DWORD_PTR result = 0;
        SendMessageTimeoutA(calc.Main(), WM_CHAR, static_cast<WPARAM>(digit), 1, SMTO_NORMAL, harness::Patience,
                            &result);
        const double kept = KeptAt(digit - '0');
        ASSERT_GE(kept, 0);
        typed.push_back(kept - start);
    }
    std::printf("[ PERF     ] recovery file of a full tape (%d lines): %.2f ms median to make, write and move "
                "(target well under 16), %.3f ms to find it unchanged\n",
                FullTape, Median(written), Median(unchanged));
    std::printf("[ PERF     ]   a digit typed under a full tape until the file holds it: %.2f ms median\n",
                Median(typed));
    std::printf("[ PERF     ]   write runs: %s\n", List(written).c_str());
    std::printf("[ PERF     ]   typed runs: %s\n", List(typed).c_str());
}

// The same file named on the command line (read before the window is shown)
// and opened through File > Open into the shown window.
TEST(Performance, ImportingANearlyMegabyteTextFileOnTheCommandLineAndThroughFileOpen) {
    char folder[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, folder);
    struct Case {
        const char* name;
        std::string text;
        std::string path;
        std::vector<double> runs;
        std::vector<double> opened;
    };
    Case cases[] = {{"amounts with operators", RepeatedLines(999999, Amounts), "perf-amounts.txt", {}, {}},
                    {"one digit a line", RepeatedLines(999999, Digits), "perf-digits.txt", {}, {}}};
    for (Case& c : cases) {
        ASSERT_EQ(c.text.size(), 999999u) << c.name;
        c.path = "\"" + std::string(folder) + c.path + "\"";
        ASSERT_TRUE(WriteWholeFile(c.path.substr(1, c.path.size() - 2), c.text)) << c.name;
    }
    // What File > Open costs whatever the file: the dialog closing and the
    // window repainted where it was.
    const std::string smallPath = std::string(folder) + "perf-one.txt";
    ASSERT_TRUE(WriteWholeFile(smallPath, "7\r\n"));
    std::vector<double> openedSmall;
    PlainSettings();
    for (const Case& c : cases) {
        TimedStart warm("pellix.exe", c.path, "Pellix");
    }

    std::vector<double> without;
    for (int round = 0; round < 5; ++round) {
        {
            TimedStart plain("pellix.exe", "", "Pellix");
            EXPECT_TRUE(plain.Painted());
            if (plain.Painted()) without.push_back(plain.milliseconds);
        }
        for (Case& c : cases) {
            TimedStart imported("pellix.exe", c.path, "Pellix");
            ASSERT_TRUE(imported.Painted()) << c.name;
            EXPECT_FALSE(imported.ShowsDialog()) << c.name << ": the import raised a message";
            DWORD_PTR count = 0;
            SendMessageTimeoutA(GetDlgItem(imported.window, IDC_TAPE_LIST), LB_GETCOUNT, 0, 0, SMTO_NORMAL,
                                harness::Patience, &count);
            EXPECT_EQ(count, static_cast<DWORD_PTR>(FullTape)) << c.name << ": the tape fills with the file's lines";
            c.runs.push_back(imported.milliseconds);
        }
        const double small = TimeFileOpen(smallPath, 1);
        EXPECT_GE(small, 0) << "File > Open of a one-number file";
        if (small >= 0) openedSmall.push_back(small);
        for (Case& c : cases) {
            const double opened = TimeFileOpen(c.path.substr(1, c.path.size() - 2), FullTape);
            EXPECT_GE(opened, 0) << c.name << ": File > Open";
            if (opened >= 0) c.opened.push_back(opened);
        }
    }
    harness::RemoveFile(smallPath);
    const double plain = Median(without), floor = Median(openedSmall);
    std::printf("[ PERF     ] File > Open of a one-number file: %.1f ms median from OK until idle (the floor)\n",
                floor);
    for (const Case& c : cases) {
        harness::RemoveFile(c.path.substr(1, c.path.size() - 2));
        const double total = Median(c.runs), import = total - plain, opened = Median(c.opened);
        std::printf("[ PERF     ] import of 999,999 bytes (%s) on the command line: %.1f ms median until idle "
                    "(target 1000); start-up without a file %.1f ms, so the import takes about %.1f ms\n",
                    c.name, total, plain, import);
        std::printf("[ PERF     ]   through File > Open into the shown window: %.1f ms median from OK until idle "
                    "(target 1000), %.1f ms over the floor: %.2f x the import on the command line (target 1.2 x)\n",
                    opened, opened - floor, (opened - floor) / import);
        std::printf("[ PERF     ]   runs: command line %s; File > Open %s\n", List(c.runs).c_str(),
                    List(c.opened).c_str());
    }
}
