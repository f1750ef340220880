// Names outside the code page, passed as UTF-16 the way the shell passes them:
// a file named on the command line, in the Open and the Save As dialogs
// (Polish, Czech, Greek, Chinese and emoji names, a Cyrillic folder) is the
// file opened or written, never a look-alike that the code page would make
// of it; a message names the real file; the folder is remembered as it is; a
// user whose profile folder is Cyrillic keeps a recovery file; and the
// installer installs into, runs from and removes a Cyrillic folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/AppContext.h"
#include "framework/FileSystem.h"
#include "framework/WideText.h"
#include "resources/install_ids.h"
#include "tape/TapeFileFormat.h"
#include "tests/gui/InstallerDriver.h"
#include "tests/gui/PellixDriver.h"
#include "tests/gui/RecoveryFiles.h"

using namespace pellix_test;

namespace {

const char Names[] = "C:\\names";
const char Report[] = u8"C:\\Отчёт";

std::wstring Wide(const std::string& text) {
    std::wstring wide;
    EXPECT_TRUE(ToWide(text.c_str(), wide)) << text;
    return wide;
}

bool Exists(const std::string& path) { return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

void WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

// A tape file of one line per amount, each entered with '+'.
std::string TapeBytes(const std::vector<double>& amounts) {
    AppContext::AppName = "Pellix";  // the files' kind mark
    Tape::LineList lines;
    for (double amount : amounts) lines.push_back(std::make_unique<TapeLine>(amount, '+', 0, ' '));
    std::string bytes;
    TapeFileFormat::AppendFile(bytes, lines);
    return bytes;
}

// The amounts of a tape file on disk; none when it is not one.
std::vector<double> TapeAmounts(const std::string& path) {
    AppContext::AppName = "Pellix";
    std::vector<double> amounts;
    std::FILE* in = OpenFileStream(path.c_str(), "rb");
    if (!in) return amounts;
    std::vector<std::unique_ptr<TapeLine>> lines;
    if (TapeFileFormat::ReadFile(in, lines) == TapeFileFormat::ReadResult::Loaded)
        for (const auto& line : lines) amounts.push_back(line->value.Value());
    std::fclose(in);
    return amounts;
}

// The numbers of the calculator's tape, as Copy gives them ("911\t +" -> "911").
std::vector<std::string> TapeNumbers(const Pellix& pellix) {
    std::vector<std::string> numbers;
    for (const std::string& line : pellix.Tape()) {
        const std::size_t first = line.find_first_not_of(' ');
        const std::size_t end = line.find('\t');
        if (first != std::string::npos) numbers.push_back(line.substr(first, end - first));
    }
    return numbers;
}

void RemoveTree(const std::string& folder) { installer_test::RemoveTree(folder); }

// The calculator's own setting, read as a program reads it: through the W
// profile functions, in UTF-8.
std::string StoredUnicodeSetting(const char* key) {
    wchar_t value[600] = L"";
    GetPrivateProfileStringW(L"Pellix", Wide(key).c_str(), L"", value, 600, Wide(SettingsFile()).c_str());
    return FromWide(value);
}

// A common dialog of the calculator given the name `name` and OK.
bool ChooseInDialog(const Pellix& pellix, WPARAM command, const std::string& name) {
    harness::PostCommand(pellix.main, command);
    HWND dialog = harness::WaitForDialog(pellix.program.Id());
    if (!dialog) return false;
    const std::wstring wide = Wide(name);
    SendMessageW(harness::FileNameField(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    harness::PressButton(dialog, IDOK);
    return true;
}

// A box of the calculator other than `besides`, read; 0 when none comes.
HWND NextBox(const Pellix& pellix, HWND besides, harness::BoxInfo& info) {
    HWND box = nullptr;
    harness::WaitUntil([&] {
        for (HWND window : harness::WindowsOfProcess(pellix.program.Id(), "#32770"))
            if (window != besides && IsWindowVisible(window)) box = window;
        return box != nullptr;
    });
    if (box) info = harness::ReadBox(box);
    return box;
}

class NamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteSettings({{"Tips", "0"}, {"Exit Style", "1"}});
        for (const char* folder : {Names, Report}) {
            RemoveTree(folder);
            CreateDirectoryW(Wide(folder).c_str(), nullptr);
        }
    }
    void TearDown() override {
        if (pellix.program.Running()) pellix.Close();
        for (const char* folder : {Names, Report}) RemoveTree(folder);
        harness::RemoveFile(SettingsFile());
    }
    Pellix pellix;
};

TEST_F(NamesTest, TheCommandLineOpensTheNamedFileNotItsLookAlike) {
    WriteBytes(std::string(Names) + u8"\\Lódz.px", TapeBytes({999, 1}));
    WriteBytes(std::string(Names) + "\\Lodz.px", TapeBytes({998, 2}));
    struct Case {
        std::string path;
        std::string bytes;
        std::vector<std::string> numbers;
    } cases[] = {
        {std::string(Names) + u8"\\Łódź.px", TapeBytes({911, 922}), {"911", "922"}},
        {std::string(Names) + u8"\\Ωμέγα.px", TapeBytes({3, 4}), {"3", "4"}},
        {std::string(Names) + u8"\\報告 2024.px", TapeBytes({5, 6}), {"5", "6"}},
        {std::string(Names) + u8"\\\U0001F600.px", TapeBytes({7}), {"7"}},
        {std::string(Report) + u8"\\Отчёт за май.px", TapeBytes({8, 9}), {"8", "9"}},
        {std::string(Report) + u8"\\числа.txt", "12\r\n30\r\n", {"12", "30"}},  // text, imported
    };
    for (const Case& c : cases) WriteBytes(c.path, c.bytes);
    for (const Case& c : cases) {
        ASSERT_TRUE(pellix.Start("\"" + c.path + "\"")) << c.path;
        EXPECT_EQ(TapeNumbers(pellix), c.numbers) << c.path;
        ASSERT_TRUE(pellix.Close());
    }
    harness::Screenshot("names_command_line");
    EXPECT_EQ(StoredUnicodeSetting("Last Dir"), Report) << "the folder is remembered as it is named";
}

// A name the code page cannot spell is named in the message as it is, and a
// file that could not be opened does not stay the tape's name: Save then
// asks for a name instead of failing on that one.
TEST_F(NamesTest, AMissingFileIsNamedAsItIsAndDoesNotStayAttached) {
    const std::string missing = std::string(Report) + u8"\\нет файла.px";
    ASSERT_TRUE(pellix.program.Start(harness::ProgramPath("pellix.exe"), "\"" + missing + "\""));
    HWND box = harness::WaitForDialog(pellix.program.Id());
    ASSERT_NE(box, nullptr);
    const harness::BoxInfo info = harness::ReadBox(box);
    harness::Screenshot("names_missing_file");
    EXPECT_EQ(info.text, "Could not open file: '" + missing + "'");
    harness::PressButton(box, IDOK);
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()) && pellix.Attach());

    pellix.Type("12+");
    harness::PostCommand(pellix.main, IDM_SAVE);
    HWND dialog = harness::WaitForDialog(pellix.program.Id());
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(harness::FileNameField(dialog), nullptr) << "Save asks for a name";
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()));
    EXPECT_FALSE(Exists(missing));
}

TEST_F(NamesTest, TheOpenDialogOpensTheNamedFileAndStartsInTheFolderLastUsed) {
    WriteBytes(std::string(Names) + u8"\\Lódz.px", TapeBytes({999, 1}));
    WriteBytes(std::string(Names) + u8"\\Łódź.px", TapeBytes({911, 922}));
    WriteBytes(std::string(Report) + u8"\\報告.px", TapeBytes({20, 30}));

    ASSERT_TRUE(pellix.Start());
    ASSERT_TRUE(ChooseInDialog(pellix, IDM_OPEN, std::string(Names) + u8"\\Łódź.px"));
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()));
    pellix.Settle();
    harness::Screenshot("names_open_dialog");
    EXPECT_EQ(TapeNumbers(pellix), (std::vector<std::string>{"911", "922"}));

    ASSERT_TRUE(ChooseInDialog(pellix, IDM_OPEN, std::string(Report) + u8"\\報告.px"));
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()));
    pellix.Settle();
    EXPECT_EQ(TapeNumbers(pellix), (std::vector<std::string>{"20", "30"}));
    ASSERT_TRUE(pellix.Close());
    EXPECT_EQ(StoredUnicodeSetting("Last Dir"), Report);
    EXPECT_EQ(ReadBytes(SettingsFile()).substr(0, 2), "\xFF\xFE") << "the settings file is now UTF-16";
    EXPECT_EQ(StoredSetting("Exit Style"), "1") << "and keeps the other settings";

    // The next run's dialog starts in that folder: a bare name is found there.
    WriteBytes(std::string(Report) + u8"\\Ωμέγα.px", TapeBytes({40}));
    ASSERT_TRUE(pellix.Start());
    ASSERT_TRUE(ChooseInDialog(pellix, IDM_OPEN, u8"Ωμέγα.px"));
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()));
    pellix.Settle();
    EXPECT_EQ(TapeNumbers(pellix), std::vector<std::string>{"40"});
}

// Save As a name beside its look-alike writes the name, leaves the look-alike
// alone and asks no question; Save As onto the file now there asks the
// usual replace question.
TEST_F(NamesTest, SaveAsWritesTheNamedFileBesideItsLookAlikeAndAsksBeforeReplacingIt) {
    const std::string lookAlike = std::string(Names) + "\\Plzen.px";
    const std::string named = std::string(Names) + u8"\\Plzeň.px";
    const std::string old = TapeBytes({1, 2, 3});
    WriteBytes(lookAlike, old);

    ASSERT_TRUE(pellix.Start());
    pellix.Type("5+7+");
    ASSERT_TRUE(ChooseInDialog(pellix, IDM_SAVE_AS, named));
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()));
    pellix.Settle();
    EXPECT_EQ(ReadBytes(lookAlike), old) << "the look-alike is untouched";
    EXPECT_EQ(TapeAmounts(named), (std::vector<double>{5, 7}));

    pellix.Type("1+");
    ASSERT_TRUE(ChooseInDialog(pellix, IDM_SAVE_AS, named));
    HWND dialog = harness::WaitForDialog(pellix.program.Id());
    harness::BoxInfo question;
    HWND box = NextBox(pellix, dialog, question);
    ASSERT_NE(box, nullptr) << "the replace question";
    harness::Screenshot("names_replace_question");
    EXPECT_NE(question.text.find("replace"), std::string::npos) << question.text;
    harness::PressButton(box, IDYES);
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()));
    pellix.Settle();
    EXPECT_EQ(TapeAmounts(named), (std::vector<double>{5, 7, 1}));
    EXPECT_EQ(ReadBytes(lookAlike), old);

    // Greek and Chinese names in a Cyrillic folder.
    for (const char* name : {u8"\\Ωμέγα.px", u8"\\報告 五月.px"}) {
        const std::string path = std::string(Report) + name;
        ASSERT_TRUE(ChooseInDialog(pellix, IDM_SAVE_AS, path));
        ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()));
        pellix.Settle();
        EXPECT_EQ(TapeAmounts(path), (std::vector<double>{5, 7, 1})) << path;
    }
    EXPECT_EQ(installer_test::FolderFiles(Report), (std::vector<std::string>{u8"Ωμέγα.px", u8"報告 五月.px"}));
}

// The recovery folder of a user whose profile folder the code page cannot
// spell. In a prefix made for such a user (USER=Иван when it is made), the
// calculator is run as it stands; in any other, it is given that user's
// local application-data folder the way the system gives it to every
// program, in its environment.
class NamesRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppContext::AppName = "Pellix";  // the recovery files' kind mark
        WriteSettings({{"Tips", "0"}, {"Exit Style", "1"}});
        wchar_t user[256] = L"";
        DWORD size = 256;
        GetUserNameW(user, &size);
        for (const wchar_t* c = user; *c; ++c) cyrillicUser = cyrillicUser || *c >= 0x400;
        if (!cyrillicUser) {
            wchar_t kept[MAX_PATH] = L"";
            GetEnvironmentVariableW(L"LOCALAPPDATA", kept, MAX_PATH);
            keptAppData = kept;
            for (const char* folder : {u8"C:\\users\\Иван", u8"C:\\users\\Иван\\AppData", LocalAppData})
                CreateDirectoryW(Wide(folder).c_str(), nullptr);
            SetEnvironmentVariableW(L"LOCALAPPDATA", Wide(LocalAppData).c_str());
        }
        harness::RemoveRecoveryFiles();
    }
    void TearDown() override {
        if (pellix.program.Running()) pellix.Close();
        harness::RemoveRecoveryFiles();
        if (!cyrillicUser) {
            SetEnvironmentVariableW(L"LOCALAPPDATA", keptAppData.c_str());
            RemoveTree(u8"C:\\users\\Иван");
        }
        harness::RemoveFile(SettingsFile());
    }

    static constexpr const char* LocalAppData = u8"C:\\users\\Иван\\AppData\\Local";
    bool cyrillicUser = false;
    std::wstring keptAppData;
    Pellix pellix;
};

TEST_F(NamesRecoveryTest, ACyrillicUserKeepsTheTapeAndGetsItBack) {
    const std::string folder = harness::RecoveryFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_FALSE(FitsCodePage(folder.c_str())) << folder << ": the code page spells this folder";
    const std::string file = folder + "recovery.tap";

    ASSERT_TRUE(pellix.Start());
    pellix.Type("5+8");
    EXPECT_TRUE(harness::WaitUntil([&] {
        RecoveredTape kept;
        return recovery_test::ReadKept(file, kept) && kept.lines.size() == 1 && kept.entry.value.Value() == 8;
    })) << file;
    harness::Screenshot("names_recovery_kept");
    EXPECT_TRUE(harness::WindowsOfProcess(pellix.program.Id(), "#32770").empty()) << "no box about the copy";
    pellix.probe.reset();
    pellix.program.Crash();

    ASSERT_TRUE(pellix.program.Start(harness::ProgramPath("pellix.exe")));
    HWND box = harness::WaitForDialog(pellix.program.Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(harness::ReadBox(box).text, "Pellix did not close normally. Restore the tape you were working on?");
    harness::PressButton(box, IDYES);
    ASSERT_TRUE(harness::WaitForNoDialog(pellix.program.Id()) && pellix.Attach());
    EXPECT_EQ(TapeNumbers(pellix), std::vector<std::string>{"5"});
    EXPECT_EQ(pellix.Entry(), "8");
    ASSERT_TRUE(pellix.Close());
    EXPECT_FALSE(Exists(file)) << "a normal exit removes it";
}

using NamesInstallerTest = installer_test::InstallerTest;

// The program file of the process that made `window`.
std::string ImagePath(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return std::string();
    wchar_t path[MAX_PATH] = L"";
    DWORD size = MAX_PATH;
    const BOOL found = QueryFullProcessImageNameW(process, 0, path, &size);
    CloseHandle(process);
    return found ? FromWide(path, size) : std::string();
}

// Installs into a Cyrillic folder with the autostart entry, runs the
// installed calculator from there (its tip file beside it, and the guided
// demonstration), and removes it.
TEST_F(NamesInstallerTest, InstallsRunsAndUninstallsInACyrillicFolder) {
    const std::string folder = u8"C:\\Программы\\Pellix";
    RemoveTree(folder);
    RemoveTree(u8"C:\\Программы");
    CreateDirectoryW(Wide(u8"C:\\Программы").c_str(), nullptr);

    ASSERT_TRUE(installer.Start());
    installer_test::Choice choice;
    choice.to = folder;
    choice.autostart = true;
    ASSERT_TRUE(installer.Install(choice));
    EXPECT_TRUE(Exists(folder + "\\pellix.exe"));
    EXPECT_TRUE(Exists(folder + "\\pellix.tip"));
    EXPECT_EQ(installer_test::WinIni("Pellix", "Path"), folder);
    const std::string shortFolder = installer_test::ShortPath(folder);
    EXPECT_TRUE(FitsCodePage(shortFolder.c_str())) << shortFolder;
    EXPECT_EQ(installer_test::WinIni("windows", "load"), shortFolder + "\\pellix.exe");
    const std::string link = installer_test::LinkTarget(installer_test::GroupFolder() + "\\Pellix.lnk");
    wchar_t longTarget[MAX_PATH] = L"";
    GetLongPathNameW(Wide(link).c_str(), longTarget, MAX_PATH);
    EXPECT_EQ(FromWide(longTarget), folder + "\\pellix.exe") << link;

    {
        Pellix installed;
        WriteSettings({{"Tips", "1"}, {"Exit Style", "1"}});
        ASSERT_TRUE(installed.program.Start(folder + "\\pellix.exe"));
        HWND tips = harness::WaitForDialog(installed.program.Id());
        ASSERT_NE(tips, nullptr);
        harness::Screenshot("names_installed_tip");
        const std::string tip = harness::ControlText(tips, IDC_TIP_TEXT);
        EXPECT_FALSE(tip.empty());
        EXPECT_NE(tip, "Tip not found!") << "the tip file beside the program is read";
        harness::PressButton(tips, IDOK);
        harness::WaitForNoDialog(installed.program.Id());
        installed.program.Kill();
    }

    // A second install proposes the folder of the first, as it is named, and
    // finds the autostart entry.
    HWND again = installer.OpenInstallDialog();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(harness::ControlText(again, IDC_INST_TO), folder);
    EXPECT_EQ(IsDlgButtonChecked(again, IDC_INST_AUTOSTART), BST_CHECKED);
    ASSERT_TRUE(installer.Answer(again, IDCANCEL));

    // The demonstration starts the calculator installed there.
    installer.Click(installer.Main(), IDC_MAIN_DEMO);
    HWND calculator = harness::WaitForWindow("Pellix", "Vantor's Pellix");
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(ImagePath(calculator), folder + "\\pellix.exe");
    HWND demo = harness::WaitForWindow("#32770", "Vantor's Pellix Demonstration");
    ASSERT_NE(demo, nullptr);
    harness::PressButton(demo, IDCANCEL);
    EXPECT_TRUE(harness::WaitUntil([&] { return !IsWindow(calculator); }));

    ASSERT_TRUE(installer.StartUninstall());
    ASSERT_TRUE(installer.Expect({"Question", "Do you wish to remove the 'Vantor's Applications' group from Program "
                                  "Manager?", "question", installer_test::YesNoButtons},
                                 IDYES));
    ASSERT_TRUE(installer.Expect({"Pellix",
                                  "This program has been removed from your system.  You may also wish to remove the "
                                  "directory in which it was installed: '" + folder + "'.",
                                  "information", installer_test::OkButton},
                                 IDOK));
    EXPECT_EQ(installer_test::FolderFiles(folder), std::vector<std::string>{});
    EXPECT_EQ(installer_test::WinIni("Pellix", "Path"), "");
    EXPECT_EQ(installer_test::WinIni("windows", "load"), "");
    EXPECT_FALSE(Exists(installer_test::GroupFolder()));
    EXPECT_TRUE(installer.Exit());
    RemoveTree(u8"C:\\Программы");
}

}  // namespace
