#pragma once
// Windows that "exist" are the ones in `existing`; moves and destructions are
// recorded (a destroyed window stops existing). Installs itself while it lives.
#include <set>
#include <vector>

#include "base/ComponentWindows.h"

class RecordingComponentWindows : public ComponentWindows {
public:
    struct Placement {
        WindowRef window;
        int x, y, width, height;
    };

    RecordingComponentWindows() { SetCurrentComponentWindows(this); }
    RecordingComponentWindows(const RecordingComponentWindows&) = delete;
    RecordingComponentWindows& operator=(const RecordingComponentWindows&) = delete;
    ~RecordingComponentWindows() { SetCurrentComponentWindows(nullptr); }

    void Move(WindowRef window, int x, int y, int width, int height) override {
        moves.push_back({window, x, y, width, height});
    }
    bool Exists(WindowRef window) override { return existing.count(window) != 0; }
    void Destroy(WindowRef window) override {
        destroyed.push_back(window);
        existing.erase(window);
    }

    std::set<WindowRef> existing;
    std::vector<Placement> moves;
    std::vector<WindowRef> destroyed;
};
