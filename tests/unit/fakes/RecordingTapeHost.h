#pragma once
// The main window as the tape sees it: counts recalculation requests (and runs
// `onRecalculation` for each, as the real window runs the engine), focus
// changes and the selection flag's values.
#include <functional>
#include <vector>

#include "tape/TapeHost.h"

class RecordingTapeHost : public TapeHost {
public:
    void RequestRecalculation() override {
        ++recalculations;
        if (onRecalculation) onRecalculation();
    }
    void FocusMainWindow() override { ++mainFocus; }
    void SetSelectionFlag(bool anySelected) override { selectionFlags.push_back(anySelected); }
    WindowRef MainWindow() const override { return mainWindow; }

    int recalculations = 0;
    std::function<void()> onRecalculation;
    int mainFocus = 0;
    std::vector<bool> selectionFlags;
    WindowRef mainWindow = 0x100;
};
