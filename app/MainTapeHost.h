#pragma once
// The main window as the tape reaches it: the recalculation request, the
// keyboard focus, the selection flag (which enables or grays the commands
// that need selected lines) and the owner of the tape's message boxes. It
// works on the program-wide main window and menu handles.
#include "tape/TapeHost.h"

class MainTapeHost final : public TapeHost {
public:
    void RequestRecalculation() override;
    void FocusMainWindow() override;
    void SetSelectionFlag(bool anySelected) override;
    WindowRef MainWindow() const override;

    bool AnySelected() const { return anySelected; }

private:
    bool anySelected = false;
};
