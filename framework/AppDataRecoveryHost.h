#pragma once
// The system's side of keeping recovery files: the folder is the program's
// own one under the user's local application data, the locks are named
// mutexes (held while a handle to them is open, so the system drops them
// when a copy ends, however it ends), and files are replaced with MoveFileEx,
// tried again for a moment while another program has the old file open.
#include <string>
#include <vector>

#include "framework/RecoveryHost.h"
#include "framework/Win32.h"

class AppDataRecoveryHost final : public RecoveryHost {
public:
    // The folder is `programName` under the local application data.
    explicit AppDataRecoveryHost(const char* programName) : programName(programName) {}
    // Releases the locks.
    ~AppDataRecoveryHost();
    AppDataRecoveryHost(const AppDataRecoveryHost&) = delete;
    AppDataRecoveryHost& operator=(const AppDataRecoveryHost&) = delete;

    std::string Folder() override;
    bool Lock(const std::string& name) override;
    bool MoveReplacing(const std::string& from, const std::string& to) override;

private:
    std::string programName;
    std::vector<HANDLE> locks;
};
