// The installer's DDE conversation with Program Manager where the desktop
// shell cannot show it: two servers answering the initiate, a command
// acknowledged negatively, and one never acknowledged. The fake servers
// answer after the shell, so the installer must talk to the last of them.
#include "resources/install_ids.h"
#include "tests/gui/FakeProgramManager.h"
#include "tests/gui/InstallerDriver.h"

using namespace harness;
using namespace installer_test;

namespace {

using InstallProgramManager = InstallerTest;
using Ack = FakeProgramManager::Ack;

// The commands are compared as whole strings, so the brackets, the apostrophe and the spacing all
// count.
constexpr char CreateGroup[] = "[CreateGroup(Vantor's Applications)]";

// Installs into C:\Pellix with a Program Manager that fails the group: the
// install still succeeds after saying so.
void InstallWithoutGroup(Installer& installer, DWORD timeoutMs) {
    // The default choice installs into DefaultDestination, which the Path check below relies on. A
    // failed ASSERT leaves just this helper, and the calling test goes on.
    HWND dialog = installer.SubmitInstall(Choice{});
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(installer.AcceptVersion());
    // The box comes up once the group has been refused or the wait given up, so the caller passes
    // a time that covers its server's behaviour.
    ASSERT_TRUE(installer.Expect({"Information",
                                  "Could not connect to Program Manager in order to install new group.  Run this "
                                  "program using the 'C:\\Pellix\\pellix.exe' file.",
                                  "information", OkButton},
                                 IDOK, timeoutMs));
    ASSERT_TRUE(installer.DeclineDemonstration());
    EXPECT_EQ(WinIni("Pellix", "Path"), DefaultDestination);
    EXPECT_TRUE(installer.Enabled(IDC_MAIN_UNINSTALL));
}

// Both servers must see the initiate, but the commands may reach just the second, and the shell
// must make no group of its own.
TEST_F(InstallProgramManager, TheLaterOfTwoAnswersIsTheServerThatMakesTheGroup) {
    FakeProgramManager fake(2, Ack::Positive);
    ASSERT_TRUE(installer.Start());
    // Called once the installer is running and before the install opens its conversation, so that
    // the order of answers is settled by then.
    ASSERT_TRUE(fake.AnswerLast());
    ASSERT_TRUE(installer.Install());

    EXPECT_EQ(fake.Initiates(0), 1);
    EXPECT_EQ(fake.Initiates(1), 1);
    EXPECT_EQ(fake.Commands(0), std::vector<std::string>{});
    // The group comes first because the items go into it. ReplaceItem before each AddItem removes
    // an item of the same name, so that installing again does not leave two.
    EXPECT_EQ(fake.Commands(1), (std::vector<std::string>{CreateGroup, "[ReplaceItem(Pellix)]",
                                                         "[AddItem(C:\\Pellix\\pellix.exe,Pellix)]",
                                                         "[ReplaceItem(Install Pellix)]",
                                                         "[AddItem(C:\\Pellix\\INSTALL.EXE,Install Pellix)]"}));
    // The conversation must also be closed by the installer, not merely left after the last
    // command.
    EXPECT_TRUE(fake.Terminated(1));
    EXPECT_FALSE(Exists(GroupFolder())) << "the shell answered first and was replaced";
}

// The same refusing server is used for the install and then for the un-install; in both, the
// refusal leads to a note and the work is still completed.
TEST_F(InstallProgramManager, ANegativeAcknowledgementFailsTheGroupButNotTheInstall) {
    FakeProgramManager fake(1, Ack::Negative);
    ASSERT_TRUE(installer.Start());
    ASSERT_TRUE(fake.AnswerLast());
    InstallWithoutGroup(installer, 60000);
    // The refused CreateGroup must be the last command: items sent after it would have no group to
    // go into.
    EXPECT_EQ(fake.Commands(0), std::vector<std::string>{CreateGroup}) << "the items are not asked for";
    EXPECT_TRUE(fake.Terminated(0));

    ASSERT_TRUE(installer.StartUninstall());
    ASSERT_TRUE(installer.Expect({"Question",
                                  "Do you wish to remove the 'Vantor's Applications' group from Program Manager?",
                                  "question", YesNoButtons},
                                 IDYES));
    // Yes was answered, but the server refuses the deletion too, so the user is told to remove the
    // icons by hand and the un-install carries on.
    ASSERT_TRUE(installer.Expect({"Information",
                                  "Could not remove icons from Program Manager.  You may wish to do this manually.",
                                  "information", OkButton},
                                 IDOK));
    ASSERT_TRUE(installer.Expect({"Pellix",
                                  "This program has been removed from your system.  You may also wish to remove the "
                                  "directory in which it was installed: 'C:\\Pellix'.",
                                  "information", OkButton},
                                 IDOK));
    // The fake keeps its record across both conversations, so the install's command is still in
    // front of the un-install's.
    EXPECT_EQ(fake.Commands(0),
              (std::vector<std::string>{CreateGroup, "[DeleteGroup(Vantor's Applications)]"}));
    EXPECT_EQ(WinIni("Pellix", "Path"), "");
}

// The installer waits 30 s for an acknowledgement that never comes.
TEST_F(InstallProgramManager, NoAcknowledgementEndsTheWaitAndTheInstallGoesOn) {
    FakeProgramManager fake(1, Ack::None);
    ASSERT_TRUE(installer.Start());
    ASSERT_TRUE(fake.AnswerLast());
    // 90 seconds leave room for the full 30 second wait plus the copying before it; a limit near
    // 30 could run out while the installer is still waiting.
    InstallWithoutGroup(installer, 90000);
    EXPECT_EQ(fake.Commands(0), std::vector<std::string>{CreateGroup});
    EXPECT_TRUE(fake.Terminated(0));
    // The window's text is looked up among those gathered during the run, since the window itself
    // need not be there any more.
    EXPECT_TRUE(installer.MonitorTexts().count("Creating Program Group.")) << "the status window shows the wait";
}

}  // namespace
