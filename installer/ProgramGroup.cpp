#include "installer/ProgramGroup.h"

#include <string>

#include "framework/WideText.h"
#include "installer/BusyCursor.h"
#include "installer/DdeClient.h"
#include "installer/InstallDialog.h"
#include "installer/InstallPaths.h"

namespace {
constexpr const char* ProgramManager = "PROGMAN";

// Program Manager sets the acknowledgement's fAck bit when a command worked.
bool Worked(unsigned status) { return (status & 0x8000) != 0; }

bool Run(DdeClient& client, const std::string& command) { return Worked(client.Execute(command.c_str())); }

// Program Manager reads its commands in the code page: a program in a folder
// the code page cannot spell is named by the folder's short form, which is
// the same folder, rather than by a look-alike of its name.
std::string ItemPath(const char* directory, const std::string& file) {
    const std::string path = JoinPath(directory, file);
    const std::string spelled = CodePageName(path.c_str());
    return spelled.empty() ? path : spelled;
}
}  // namespace

int CreateProgramGroup(InstallDialog& dialog) {
    BusyCursor busy(dialog.handle);
    DdeClient client;
    if (!client.Connect(dialog.handle, ProgramManager, ProgramManager)) return 0;
    const std::string name = dialog.programName.CStr();
    const std::string program = ItemPath(dialog.destination, std::string(dialog.programFile.CStr()) + ".exe");
    const std::string installer = ItemPath(dialog.destination, "INSTALL.EXE");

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
