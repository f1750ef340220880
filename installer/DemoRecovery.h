#pragma once
// The user's recovery file while the demonstration runs. A calculator that
// did not close normally leaves its tape there, and the demonstration's
// calculator, the only copy running, would ask about it at start instead of
// showing its window. The file is kept aside meanwhile and comes back once
// that calculator has ended, so the user's next start still offers the tape.
#include <string>

class DemoRecovery {
public:
    // For the calculator whose recovery folder is named `programName`.
    explicit DemoRecovery(const char* programName);
    DemoRecovery(const DemoRecovery&) = delete;
    DemoRecovery& operator=(const DemoRecovery&) = delete;
    // Restores when Restore has not run yet.
    ~DemoRecovery();

    // Moves the first copy's recovery file, when there is one, to its kept
    // name, replacing one that an interrupted demonstration left there; such
    // a one, when no newer file replaces it, comes back afterwards as well.
    void Prepare();
    // Moves a kept file back over whatever the demonstration left. Call it
    // once the demonstration's calculator has ended. Does nothing before
    // Prepare, without a kept file, or a second time.
    void Restore();

private:
    std::string file;
    std::string kept;
    bool keptFile = false;
};
