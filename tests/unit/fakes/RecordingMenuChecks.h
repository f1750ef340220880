#pragma once
// Keeps the check mark of each menu command and counts the calls. Installs
// itself while it lives.
#include <map>

#include "base/MenuChecks.h"

class RecordingMenuChecks : public MenuChecks {
public:
    RecordingMenuChecks() { SetCurrentMenuChecks(this); }
    RecordingMenuChecks(const RecordingMenuChecks&) = delete;
    RecordingMenuChecks& operator=(const RecordingMenuChecks&) = delete;
    ~RecordingMenuChecks() { SetCurrentMenuChecks(nullptr); }

    void SetCheck(unsigned command, bool checked) override {
        checks[command] = checked;
        ++calls;
    }
    bool IsChecked(unsigned command) const {
        const auto found = checks.find(command);
        return found != checks.end() && found->second;
    }

    std::map<unsigned, bool> checks;
    int calls = 0;
};
