#pragma once
// Records each wait cursor shown (with the capturing window) and each one
// ended. Installs itself while it lives.
#include <cstdint>
#include <vector>

#include "tape/WaitCursor.h"

class RecordingWaitCursor : public WaitCursor {
public:
    RecordingWaitCursor() { SetCurrentWaitCursor(this); }
    RecordingWaitCursor(const RecordingWaitCursor&) = delete;
    RecordingWaitCursor& operator=(const RecordingWaitCursor&) = delete;
    ~RecordingWaitCursor() { SetCurrentWaitCursor(nullptr); }

    std::uintptr_t Begin(WindowRef window) override {
        captures.push_back(window);
        ++depth;
        return 0xC0 + captures.size();
    }
    void End(std::uintptr_t previous) override {
        restored.push_back(previous);
        --depth;
    }

    std::vector<WindowRef> captures;
    std::vector<std::uintptr_t> restored;
    int depth = 0;  // wait cursors shown and not yet ended
};
