#pragma once
// The calculator's settings file while the demonstration runs: the user's own
// file is kept aside as "pxuser.ini" in the Windows directory, a prepared one
// takes its place, and afterwards the user's file comes back.
#include <string>

class DemoSettings {
public:
    // For the calculator whose settings section is `programName` and whose
    // settings file is `programFile` + ".ini" in the Windows directory.
    DemoSettings(const char* programName, const char* programFile);
    DemoSettings(const DemoSettings&) = delete;
    DemoSettings& operator=(const DemoSettings&) = delete;
    // Restores when Restore has not run yet.
    ~DemoSettings();

    // Moves the user's settings file (when there is one) to the backup name,
    // replacing a backup an interrupted demonstration left behind, then
    // writes the demonstration's settings. Returns false, having written
    // nothing, when the user's file could not be moved.
    bool Prepare();
    // Deletes the demonstration's file and moves the user's file back when
    // Prepare kept one. Does nothing before Prepare or a second time.
    void Restore();

private:
    std::string section;
    std::string settingsPath;
    std::string backupPath;
    bool prepared = false;
    bool keptUserFile = false;
};
