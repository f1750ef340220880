#pragma once
// Drives the installer as a user does: starts install.exe (from the floppy
// drive A:, which holds the distribution disk, or from a folder), clicks its
// buttons, types into the install dialog, and reads and answers each message
// box after checking what it says. Around it: the traces an installation
// leaves (files, WIN.INI, the calculator's settings file, the Start-menu
// group the desktop shell makes for Program Manager's DDE commands), read
// back the way a program reads them, and wiped between tests.
#include "tests/gui/Harness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace installer_test {

constexpr char DiskInstaller[] = "A:\\INSTALL.EXE";
constexpr char DefaultDestination[] = "C:\\Pellix";
constexpr char BlankDestination[] = "C:\\Program Files\\Pellix";
// A copy of the disk in a folder, for lists and files the disk lacks.
constexpr char DiskCopy[] = "C:\\PellixDisk";
constexpr char Group[] = "Vantor's Applications";
constexpr char InstallFailed[] = "Error encountered during installation.  Program not fully installed.";

// Message box buttons as the box labels them.
const std::vector<std::string> OkButton{"OK"};
const std::vector<std::string> OkCancelButtons{"OK", "Cancel"};
const std::vector<std::string> YesNoButtons{"&Yes", "&No"};

// What a message box must show.
struct Box {
    std::string caption;  // a box given no caption shows the system's "Error"
    std::string text;
    std::string icon;  // as harness::ReadBox names it; "" for none
    std::vector<std::string> buttons;
};

// The choices of the install dialog.
struct Choice {
    std::string from = "A:\\";
    std::string to = DefaultDestination;
    int syntax = 261;
    bool autostart = false;
};

bool Exists(const std::string& path);
// The names in a folder, sorted; none when it does not exist.
std::vector<std::string> FolderFiles(const std::string& folder);
void RemoveTree(const std::string& folder);
// Makes `folder` a copy of the disk's files, with `packingList` as its
// PACKING.LST unless empty.
void CopyDisk(const std::string& folder, const std::string& packingList = "");
void WriteFile(const std::string& path, const std::string& bytes);
std::string ShortPath(const std::string& path);

// WIN.INI and the calculator's settings file (pellix.ini in the Windows
// directory), read through the profile functions; "" when absent.
std::string WinIni(const char* section, const char* key);
std::string SettingsFile();
std::string Setting(const char* key);

// The Start-menu folder of the group, and where a link in it points ("" when
// there is no such link).
std::string GroupFolder();
std::string LinkTarget(const std::string& linkPath);

// Removes every trace of an installation: the Pellix section and the load=
// line of WIN.INI, the installation folders, the disk copy, the settings
// files and the group's folder.
void ResetSystem();

class Installer {
public:
    // Starts the installer and waits for its main dialog.
    bool Start(const std::string& exePath = DiskInstaller);
    // Ends the installer with Exit; false when it did not end.
    bool Exit();

    HWND Main() const { return main_; }
    // Whether a button of the main dialog is enabled once the dialog has
    // caught up with the command before (the buttons follow an install or
    // un-install after its last box).
    bool Enabled(int controlId) const {
        harness::Sync(main_);
        return IsWindowEnabled(GetDlgItem(main_, controlId)) != 0;
    }
    // Clicks a button of a dialog as a user does; a disabled button is a
    // test failure and is not clicked.
    void Click(HWND dialog, int controlId) const;
    // Clicks the button and waits until the dialog has gone from the screen.
    bool Answer(HWND dialog, int controlId) const;

    // Clicks Install and waits for the install dialog; 0 when it did not open.
    HWND OpenInstallDialog();
    // Types From and To, clicks the syntax and sets the autostart check box.
    void Fill(HWND installDialog, const Choice& choice) const;
    // Opens the install dialog, fills it, clicks OK and agrees to create a
    // missing destination; returns the dialog, or 0 at the first thing that
    // differs.
    HWND SubmitInstall(const Choice& choice);

    // The next dialog the installer shows beyond its main and install
    // dialogs, the status window and `besides` (a dialog that opened it);
    // 0 on time-out. Notes the status window's texts on the way.
    HWND NextDialog(HWND besides = nullptr, DWORD timeoutMs = 60000);
    // Waits for the next message box, checks that it shows `expected` and
    // answers it with the button `answer`; false when none came or it
    // showed something else.
    bool Expect(const Box& expected, int answer, DWORD timeoutMs = 60000);
    // Takes the version dialog that must come next: 32-bit enabled and
    // checked; answered with OK (or `answer`).
    bool AcceptVersion(int answer = IDOK);
    // Answers the question that ends a successful install with No.
    bool DeclineDemonstration();
    // The same question answered Yes.
    bool AcceptDemonstration();

    // A whole install through the dialogs: fills the install dialog, presses
    // OK, agrees to create a missing destination, takes the 32-bit build,
    // answers the `notes` that must follow with OK and declines the
    // demonstration. False at the first box that differs.
    bool Install(const Choice& choice = Choice{}, const std::vector<Box>& notes = {});
    // Clicks Un-Install and answers the first question with Yes.
    bool StartUninstall();

    // Ends the installer if it still runs.
    void Close() { program_.Kill(); }

    // Texts the status window showed while this object watched.
    const std::set<std::string>& MonitorTexts() const { return monitorTexts_; }
    DWORD ProcessId() const { return program_.Id(); }

private:
    void NoteMonitor(HWND window);

    harness::Program program_;
    HWND main_ = nullptr;
    std::set<HWND> kept_;  // the main dialog and every install dialog
    std::set<std::string> monitorTexts_;
};

// A fixture whose tests each start from a system without any trace of an
// installation, and leave none behind.
class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Exists(DiskInstaller)) << "drive A: holds no distribution disk (make dist)";
        ResetSystem();
    }
    void TearDown() override {
        installer.Close();
        ResetSystem();
    }

    Installer installer;
};

}  // namespace installer_test
