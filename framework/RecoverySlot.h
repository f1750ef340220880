#pragma once
// The recovery files of one running copy of the program, in the folder the
// RecoveryHost gives: copy 1 keeps "recovery.tap", copy n "recovery-n.tap";
// beside each its temporary file (".tmp"), the place a damaged file is put
// aside (".bad") and the place the guided demonstration keeps it meanwhile
// (".kept"). The lock that marks the copy as running is named after its file.
#include <string>

struct RecoverySlot {
    // Copies that keep a tape at once; a further copy keeps none.
    static constexpr int Copies = 9;

    RecoverySlot(const std::string& folder, int copy);

    std::string file;
    std::string temporary;
    std::string damaged;
    std::string kept;
    std::string lock;
};
