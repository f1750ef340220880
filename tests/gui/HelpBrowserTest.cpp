// Help in the desktop's browser, as the calculator shows it under Wine with
// the Help Viewer setting left automatic: F1 in the main window, each Help
// menu item, each dialog's Help button and F1 in each dialog hand the
// browser a page of the installed help that exists, is the topic written
// for that place and holds its text; without a browser the message says
// where the pages are. The installer's F1 opens the calculator's pages on
// installing and on the demonstration.
#include "resources/install_ids.h"
#include "tests/gui/BrowserLog.h"
#include "tests/gui/DemoDriver.h"
#include "tests/gui/HelpViewer.h"
#include "tests/gui/InstallerDriver.h"
#include "tests/gui/PellixDriver.h"

using namespace harness;
using namespace pellix_test;

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string FileName(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

// Waits for the browser's page and checks it: file `page` (with `anchor`,
// which it holds as an id) of the folder `folder`, titled `title` and
// holding `phrase`.
void ExpectBrowserPage(const BrowserLog& log, const char* how, const std::string& folder, const char* page,
                       const char* title, const char* phrase, const char* anchor = "") {
    OpenedPage opened;
    ASSERT_TRUE(log.WaitForPage(opened)) << how << ": the browser was given nothing";
    EXPECT_EQ(Lower(FileName(opened.path)), page) << how << ": " << opened.path;
    EXPECT_EQ(Lower(opened.path.substr(0, opened.path.size() - FileName(opened.path).size())), Lower(folder))
        << how << ": the installed pages, not a copy";
    EXPECT_EQ(opened.anchor, anchor) << how;
    const std::string html = ReadFile(opened.path);
    EXPECT_NE(html.find(std::string("<title>") + title + "</title>"), std::string::npos) << how << ": " << page;
    EXPECT_NE(html.find(phrase), std::string::npos) << how << ": " << page << " lacks \"" << phrase << "\"";
    if (*anchor) {
        EXPECT_NE(html.find(std::string("id=\"") + (anchor + 1) + "\""), std::string::npos) << how;
    }
    log.Clear();
}

// Marks the part of screenshot `shot` (its path, as Screenshot gives it)
// that `window` covers as the help's picture `picture`: a file
// picture.crop beside it names the screenshot and the part, which
// tools/help-pictures.sh cuts out into help/picture.png.
void MarkPicture(const std::string& shot, const char* picture, HWND window) {
    RECT place{};
    if (shot.empty() || !GetWindowRect(window, &place)) return;
    const std::string folder = shot.substr(0, shot.find_last_of('\\') + 1);
    const std::string name = FileName(shot);
    char line[160];
    std::snprintf(line, sizeof line, "%s %ldx%ld+%ld+%ld\n", name.substr(0, name.rfind('.')).c_str(),
                  place.right - place.left, place.bottom - place.top, place.left, place.top);
    if (FILE* out = std::fopen((folder + picture + ".crop").c_str(), "wb")) {
        std::fputs(line, out);
        std::fclose(out);
    }
}

// A screenshot once `window` is shown and has painted itself.
std::string ShotOf(const std::string& name, HWND window) {
    WaitUntil([&] { return IsWindowVisible(window) != FALSE; });
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sync(window);
    return Screenshot(name);
}

// F1 as the keyboard sends it to the dialog's focused control.
void PressF1In(HWND dialog) {
    SetForegroundWindow(dialog);
    Sync(dialog);
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_F1;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

// The folder of the calculator's own pages, with its trailing backslash.
std::string ProgramFolder() {
    char full[MAX_PATH] = "";
    GetFullPathNameA(ProgramPath("pellix.exe").c_str(), sizeof full, full, nullptr);
    const std::string program = full;
    return program.substr(0, program.rfind('\\') + 1);
}

class HelpBrowser : public StartedPellix {
protected:
    void SetUp() override {
        ASSERT_TRUE(log.Known()) << "PELLIX_XDG_LOG is not set: run through tools/e2e.sh";
        log.Clear();
        StartedPellix::SetUp();
    }
    void TearDown() override {
        StartedPellix::TearDown();
        log.Clear();
    }
    BrowserLog log;
};

TEST_F(HelpBrowser, F1AndEachHelpMenuItemHandTheirPageToTheBrowser) {
    // A tape with totals and a red negative, for the help's picture of the window.
    pellix.Type("12+30=5-8=");
    ASSERT_GE(pellix.LineCount(), 6);
    pellix.WaitForPainted();
    const std::string shot = Screenshot("help-main-window");
    MarkPicture(shot, "window", pellix.main);
    MarkPicture(shot, "tape", pellix.TapeList());
    pellix.Press({}, VK_F1, /*waitUntilHandled=*/false);
    ExpectBrowserPage(log, "F1", ProgramFolder(), "window.htm", "The Main Window", "the <b>entry line</b>");
    const struct {
        WPARAM command;
        const char* page;
        const char* title;
        const char* phrase;
        const char* anchor;
    } items[] = {
        {IDM_HELP_STARTED, "started.htm", "Getting Started", "adding machine", ""},
        {IDM_HELP_TASKS, "tasks.htm", "Tasks", "Import a text file", ""},
        {IDM_HELP_MENUS, "menus.htm", "Menus", "Reuse Lines", ""},
        {IDM_HELP_KEYBOARD, "keyboard.htm", "Keyboard", "What to press", ""},
        {IDM_HELP_CONTENTS, "contents.htm", "Contents", "Every page of the help", ""},
        {IDM_HELP_INDEX, "index.htm", "Index", "The words you may look for", ""},
        {IDM_HELP_SEARCH, "index.htm", "Index", "Find (<kbd>Ctrl+F</kbd>)", "#search"},
    };
    for (const auto& item : items) {
        PostCommand(pellix.main, item.command);
        ExpectBrowserPage(log, item.title, ProgramFolder(), item.page, item.title, item.phrase, item.anchor);
    }
    EXPECT_EQ(HelpWindowOf(pellix.program.Id()), nullptr) << "no HTML Help window";
    EXPECT_TRUE(pellix.program.Running());
}

TEST_F(HelpBrowser, EachDialogsHelpButtonAndF1HandItsPageToTheBrowser) {
    const struct {
        WPARAM command;  // 0: the financial calculator of `key`
        char key;
        int helpButton;  // 0: the dialog has none
        int close;
        const char* page;
        const char* title;
        const char* phrase;
        const char* picture;
    } dialogs[] = {
        {IDM_TIP_OF_THE_DAY, 0, IDC_TIP_HELP, IDOK, "tips.htm", "Tip of the Day", "tip", "tipdialog"},
        {0, 'L', IDC_FIN_HELP, IDCANCEL, "loan.htm", "Loan Calculator", "monthly payment", "loandialog"},
        {0, 'I', IDC_FIN_HELP, IDCANCEL, "investment.htm", "Investment Calculator", "invest", "investmentdialog"},
        {0, 'F', IDC_FIN_HELP, IDCANCEL, "retirement.htm", "Retirement Calculator", "funds", "retirementdialog"},
        {0, 'N', IDC_FIN_HELP, IDCANCEL, "inflation.htm", "Inflation Calculator", "inflation", "inflationdialog"},
        {IDM_TAPE_CONFIG, 0, 0, IDCANCEL, "tapeconfig.htm", "Tape Configuration", "Close Behavior", "tapeconfigdialog"},
        {IDM_ABOUT, 0, 0, IDOK, "about.htm", "About Vantor's Pellix", "version", "aboutdialog"},
    };
    for (const auto& d : dialogs) {
        if (d.command)
            PostCommand(pellix.main, d.command);
        else
            PostMessageA(pellix.main, WM_CHAR, static_cast<WPARAM>(d.key), 1);
        HWND dialog = WaitForDialog(pellix.program.Id());
        ASSERT_NE(dialog, nullptr) << d.title;
        MarkPicture(ShotOf(std::string("help-") + d.picture, dialog), d.picture, dialog);
        if (d.helpButton) {
            PressButton(dialog, d.helpButton);
            ExpectBrowserPage(log, (std::string(d.title) + ", Help button").c_str(), ProgramFolder(), d.page,
                              d.title, d.phrase);
        }
        PressF1In(dialog);
        ExpectBrowserPage(log, (std::string(d.title) + ", F1").c_str(), ProgramFolder(), d.page, d.title, d.phrase);
        EXPECT_TRUE(IsWindowVisible(dialog)) << d.title << ": the dialog stays";
        PressButton(dialog, d.close);
        EXPECT_TRUE(WaitForNoDialog(pellix.program.Id())) << d.title;
    }
}

TEST_F(HelpBrowser, WithoutABrowserTheMessageSaysWhereThePagesAre) {
    // winebrowser tries the browsers of this list; none of them exists.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\WineBrowser", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const char none[] = "pellix-no-such-browser";
    RegSetValueExA(key, "Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(none), sizeof none);
    pellix.Press({}, VK_F1, /*waitUntilHandled=*/false);
    HWND box = nullptr;
    const BoxInfo info = WaitForBox(pellix, &box);
    RegDeleteValueA(key, "Browsers");
    RegCloseKey(key);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(info.text, "Could not start a web browser to show the help. Its pages are in the folder '" +
                             ProgramFolder() + "': open 'window.htm' there in any web browser.");
    EXPECT_EQ(info.icon, "warning");
    Screenshot("help-no-browser");
    PressButton(box, IDOK);
    EXPECT_TRUE(WaitForNoDialog(pellix.program.Id()));
    EXPECT_TRUE(pellix.program.Running());
}

using InstallerHelp = installer_test::InstallerTest;

TEST_F(InstallerHelp, F1OpensInstallingInTheMainDialogAndTheInstallationsOwnHelpInTheInstallDialog) {
    BrowserLog log;
    ASSERT_TRUE(log.Known()) << "PELLIX_XDG_LOG is not set: run through tools/e2e.sh";
    log.Clear();
    ASSERT_TRUE(installer.Start());
    MarkPicture(ShotOf("help-installer", installer.Main()), "installerdialog", installer.Main());
    PressF1In(installer.Main());
    ExpectBrowserPage(log, "F1 in the installer", "A:\\", "installing.htm", "Installing Pellix", "distribution disk");
    HWND dialog = installer.OpenInstallDialog();
    ASSERT_NE(dialog, nullptr);
    MarkPicture(ShotOf("help-install-dialog", dialog), "installdialog", dialog);
    PressF1In(dialog);
    HWND help = WaitForWindow("#32770", "Vantor's Pellix Installation Help");
    ASSERT_NE(help, nullptr) << "F1 in the install dialog opens the installation's help";
    PressButton(help, IDOK);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(help); }));
    PressButton(dialog, IDCANCEL);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    log.Clear();
}

using DemoHelp = demo_test::Demo;

TEST_F(DemoHelp, F1InTheDemonstrationsWindowOpensItsPage) {
    BrowserLog log;
    ASSERT_TRUE(log.Known()) << "PELLIX_XDG_LOG is not set: run through tools/e2e.sh";
    log.Clear();
    ASSERT_TRUE(StartInstaller());
    ASSERT_TRUE(StartDemo());
    PressF1In(demo);
    ExpectBrowserPage(log, "F1 in the demonstration", ProgramFolder(), "demo.htm", "The Demonstration", "Stop Demo");
    EXPECT_TRUE(IsWindowVisible(demo)) << "the demonstration goes on";
    PressButton(demo, IDCANCEL);
    EXPECT_TRUE(WaitForDemoEnd());
    log.Clear();
}

}  // namespace
