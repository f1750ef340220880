/*
 * Works out the two paths of the first recovery slot, moves the file aside in Prepare and back in
 * Restore; `keptFile` tells whether there is anything to bring back.
 */
#include "installer/DemoRecovery.h"

#include "framework/AppDataRecoveryHost.h"
#include "framework/RecoverySlot.h"
#include "installer/InstallerShell.h"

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
    MovePath(file, kept, MOVEFILE_REPLACE_EXISTING);
    // Tests for the file, not the move's result, so one kept earlier counts too.
    keptFile = FileExists(kept);
}

void DemoRecovery::Restore() {
    if (!keptFile) return;
    keptFile = false;
    MovePath(kept, file, MOVEFILE_REPLACE_EXISTING);
}
