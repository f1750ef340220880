#pragma once
// The installer of Vantor's Pellix: the main dialog with Pellix's install
// dialog and its guided demonstration.
#include "installer/InstallerMain.h"

class PellixInstaller : public InstallerMain {
public:
    // Also loads the calculator's main-window title.
    PellixInstaller();

    // Defined in installer/RunDemo.cpp.
    void RunDemo() override;
    // Runs "INSTALL_DLG"; after an install offers the demonstration. 1 when
    // the program was installed, else 0.
    int Install() override;

    // The calculator's main-window title.
    SimpleString programTitle;
};
