#pragma once
// The installer's main dialog, "MAIN_DLG". For now it only opens and ends
// the program when it is closed with Exit or from its system menu.
#include "framework/Subwindow.h"

class InstallerMain final : public Subwindow {
public:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Creates the main dialog with no owner; 0 when it could not be created.
    HWND Create();
};
