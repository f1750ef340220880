#pragma once
// The shell's MenuChecks: check marks on the items of one menu, by command.
#include "base/MenuChecks.h"
#include "framework/Win32.h"

class MainMenuChecks final : public MenuChecks {
public:
    explicit MainMenuChecks(HMENU menu) : menu(menu) {}
    void SetCheck(unsigned command, bool checked) override;

private:
    HMENU menu;
};
