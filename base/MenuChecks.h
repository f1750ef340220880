#pragma once
// The check marks of the main window's menu items (CheckMenuItem on the main
// menu with MF_CHECKED or MF_UNCHECKED, by command). The shell answers with the
// real menu; unit tests with a recording fake.

class MenuChecks {
public:
    // Puts the check mark on the item of `command`, or takes it off.
    virtual void SetCheck(unsigned command, bool checked) = 0;

protected:
    ~MenuChecks() = default;
};

// The main menu's check marks; installed by the main window (or a test
// fixture). Until then check marks go nowhere.
MenuChecks& CurrentMenuChecks();
void SetCurrentMenuChecks(MenuChecks* checks);
