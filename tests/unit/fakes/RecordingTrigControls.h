#pragma once
// Keeps the trigonometry switches as a window would show them, and counts
// the calls that changed them.
#include <cstdint>

#include "entry/TrigControls.h"

class RecordingTrigControls : public TrigControls {
public:
    void SelectAngleMode(std::uint16_t id) override {
        angleMode = id;
        ++calls;
    }
    void CheckBox(std::uint16_t id, bool checked) override {
        (id == 1008 ? inv : hyp) = checked;
        ++calls;
    }

    std::uint16_t angleMode = 0;
    bool inv = false;
    bool hyp = false;
    int calls = 0;
};
