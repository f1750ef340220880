#include "installer/DemoRecovery.h"

#include "framework/AppDataRecoveryHost.h"
#include "framework/RecoverySlot.h"

DemoRecovery::DemoRecovery(const char* programName) {
    const std::string folder = AppDataRecoveryHost(programName).Folder();
    if (folder.empty()) return;
    const RecoverySlot first(folder, 1);
    file = first.file;
    kept = first.kept;
}

DemoRecovery::~DemoRecovery() { Restore(); }

void DemoRecovery::Prepare() {
    if (file.empty()) return;
    MoveFileExA(file.c_str(), kept.c_str(), MOVEFILE_REPLACE_EXISTING);
    keptFile = GetFileAttributesA(kept.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void DemoRecovery::Restore() {
    if (!keptFile) return;
    keptFile = false;
    MoveFileExA(kept.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING);
}
