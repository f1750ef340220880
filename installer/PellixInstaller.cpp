/*
 * Runs the install dialog and, once it reports success, offers the demonstration.
 */
#include "installer/PellixInstaller.h"

#include "framework/AppContext.h"
#include "installer/InstallerShell.h"
#include "installer/PellixInstallDialog.h"
#include "resources/install_ids.h"

PellixInstaller::PellixInstaller() { programTitle.LoadResource(IDS_PROGRAM_TITLE); }

int PellixInstaller::Install() {
    PellixInstallDialog dialog(programName.CStr(), programFile.CStr(), useLoadLine);
    // -1 (the dialog could not be made) is no installation either.
    if (dialog.Run("INSTALL_DLG", handle) != 1) return 0;
    const int answer = ShowMessage(handle, "Program installed.  Would you like to see a demonstration?",
                                   AppContext::AppTitle.CStr(), NoticeStyle::IconInformation | NoticeStyle::YesNo);
    // The program is installed by now, so the result stays 1 whatever the answer.
    if (answer == NoticeAnswer::Yes) RunDemo();
    return 1;
}
