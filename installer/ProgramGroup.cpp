#include "installer/ProgramGroup.h"

#include <string>

#include "installer/BusyCursor.h"
#include "installer/DdeClient.h"
#include "installer/InstallDialog.h"
#include "installer/InstallPaths.h"

namespace {
constexpr const char* ProgramManager = "PROGMAN";

// Program Manager sets the acknowledgement's fAck bit when a command worked.
bool Worked(unsigned status) { return (status & 0x8000) != 0; }

bool Run(DdeClient& client, const std::string& command) { return Worked(client.Execute(command.c_str())); }
}  // namespace

int CreateProgramGroup(InstallDialog& dialog) {
    BusyCursor busy(dialog.handle);
    DdeClient client;
    if (!client.Connect(dialog.handle, ProgramManager, ProgramManager)) return 0;
    const std::string name = dialog.programName.CStr();
    const std::string program = JoinPath(dialog.destination, std::string(dialog.programFile.CStr()) + ".exe");
    const std::string installer = JoinPath(dialog.destination, "INSTALL.EXE");

    // ReplaceItem's answer does not matter: there may be no earlier item.
    const bool group = Run(client, "[CreateGroup(Vantor's Applications)]");
    if (group) client.Execute(("[ReplaceItem(" + name + ")]").c_str());
    const bool programItem = group && Run(client, "[AddItem(" + program + "," + name + ")]");
    if (programItem) client.Execute(("[ReplaceItem(Install " + name + ")]").c_str());
    const bool installerItem = programItem && Run(client, "[AddItem(" + installer + ",Install " + name + ")]");
    client.Terminate(1);
    return installerItem ? 1 : 0;
}

int DeleteProgramGroup(HWND owner) {
    DdeClient client;
    if (!client.Connect(owner, ProgramManager, ProgramManager)) return 0;
    const bool deleted = Run(client, "[DeleteGroup(Vantor's Applications)]");
    client.Terminate(1);
    return deleted ? 1 : 0;
}
