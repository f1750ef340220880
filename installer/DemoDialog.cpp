#include "installer/DemoDialog.h"

#include <algorithm>

#include "framework/ScaleDialogUnits.h"
#include "resources/ids.h"
#include "resources/install_ids.h"

namespace {
constexpr UINT_PTR StepTimer = 1;
constexpr UINT StepMilliseconds = 3000;

// The calculator runs in another process, where activating a window or
// setting the focus from here has no effect; bringing a window to the
// foreground activates it and gives the focus to its last focused control.
void Activate(HWND window) { SetForegroundWindow(window); }

// Losing the foreground does not end the menu mode of another process's
// window: the menu that a timed step opened is closed explicitly.
void CloseMenus(HWND window) { SendMessageA(window, WM_CANCELMODE, 0, 0); }
}  // namespace

DemoDialog::DemoDialog(HWND calculatorWindow)
    : tapePoint{ScaleDialogUnits(10, 4), ScaleDialogUnits(10, 8)}, calculator(calculatorWindow) {
    helpContext = IDH_DEMONSTRATION;
}

LRESULT DemoDialog::HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        handle = dialog;
        explanationText = GetDlgItem(dialog, IDC_DEMO_EXPLANATION);
        instructionText = GetDlgItem(dialog, IDC_DEMO_INSTRUCTION);
        tapeList = ChildWindowFromPoint(calculator, tapePoint);
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_DEMO_NEXT) {
            KillTimer(handle, StepTimer);
            RunStep();
            return 1;
        }
        if (LOWORD(wParam) != IDCANCEL) return 0;
        Close();
        return 1;
    case WM_TIMER:
        return HandleMessage(dialog, WM_COMMAND, IDC_DEMO_NEXT, 0);
    case WM_CLOSE:
        Close();
        return 1;
    default:
        return 0;
    }
}

void DemoDialog::Close() {
    KillTimer(handle, StepTimer);
    EndDialog(handle, 0);
}

void DemoDialog::RunStep() {
    // The user may have closed the calculator; there is nothing left to show.
    if (!IsWindow(calculator)) {
        Close();
        return;
    }
    const Step& current = script[std::min<std::uint16_t>(step, scriptLength - 1)];
    ++step;
    (this->*current.action)(current);
    SetTexts(current.instruction, current.explanation);
    if (current.pace == Pace::Next) return;
    if (SetTimer(handle, StepTimer, StepMilliseconds, nullptr)) return;
    if (current.pace == Pace::Timed)
        RunStep();
    else
        TakeForeground();
}

void DemoDialog::ActivateDialog(const Step&) { TakeForeground(); }

void DemoDialog::Drive(const Step& current) {
    Lock(false);
    SendCommands(current.commands);
    TypeKeys(current.keys);
    Lock(true);
}

void DemoDialog::ActivateThenDrive(const Step& current) {
    TakeForeground();
    Drive(current);
}

void DemoDialog::DriveAndRemember(const Step& current) {
    Drive(current);
    GetWindowRect(calculator, &calculatorFrame);
}

void DemoDialog::ShowComponentsMenu(const Step& current) {
    PressMenuKeys(current.keys);
    // Configure, Components: its last item, Number Pad, is selected.
    PostMessageA(calculator, WM_KEYDOWN, VK_UP, 0);
}

void DemoDialog::ShowMenu(const Step& current) { PressMenuKeys(current.keys); }

// Asked for no height at all, the calculator keeps its smallest one: the
// entry line without the tape.
void DemoDialog::Shrink(const Step&) { ResizeCalculator(0); }

void DemoDialog::GrowAndShowMenu(const Step& current) {
    ResizeCalculator(calculatorFrame.bottom - calculatorFrame.top);
    PressMenuKeys(current.keys);
}

// The tape's list was made anew when the tape came back at the last step.
void DemoDialog::EditLine(const Step& current) {
    Activate(calculator);
    tapeList = ChildWindowFromPoint(calculator, tapePoint);
    SendMessageA(tapeList, LB_SETSEL, TRUE, 8);
    Drive(current);
}

void DemoDialog::TypeIntoEdit(const Step& current) {
    Lock(false);
    Activate(calculator);
    TypeKeys(current.keys);
    Lock(true);
    TakeForeground();
}

void DemoDialog::SelectReused(const Step&) {
    SelectLinesToReuse();
    TakeForeground();
}

void DemoDialog::ShowStatistics(const Step& current) {
    Lock(false);
    SendCommands(current.commands);
    SelectLinesToReuse();
    Lock(true);
    TakeForeground();
}

// The loan dialog is modal: the calculator's handler of 'P' returns only
// when the user closes it, so the key and the lock after it are posted.
void DemoDialog::OpenLoanDialog(const Step& current) {
    Activate(calculator);
    SetWindowPos(calculator, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Lock(false);
    PostMessageA(calculator, WM_CHAR, static_cast<unsigned char>(current.keys[0]), 0);
    PostMessageA(calculator, WM_COMMAND, IDM_DEMO_LOCK, 1);
}

void DemoDialog::AwaitLoanDialog(const Step&) {
    // A loan dialog that is being closed is hidden before it is destroyed.
    HWND popup = GetLastActivePopup(calculator);
    char title[50] = "";
    GetWindowTextA(popup, title, sizeof title);
    if (!IsWindowVisible(popup) || lstrcmpA(title, "Loan Calculator") != 0) {
        RunStep();
        return;
    }
    --step;
    SetTexts("Please press the <Close> button in the loan dialog", "You must close the loan dialog to continue.");
}

void DemoDialog::Finish(const Step&) {
    EnableWindow(GetDlgItem(handle, IDC_DEMO_NEXT), FALSE);
    SetFocus(handle);
}

void DemoDialog::TakeForeground() const {
    CloseMenus(calculator);
    Activate(handle);
}

void DemoDialog::Lock(bool on) const { SendMessageA(calculator, WM_COMMAND, IDM_DEMO_LOCK, on ? 1 : 0); }

void DemoDialog::SendCommands(const std::uint16_t* commands) const {
    for (; commands && *commands; ++commands) SendMessageA(calculator, WM_COMMAND, *commands, 0);
}

void DemoDialog::TypeKeys(const char* keys) const {
    for (; keys && *keys; ++keys) SendMessageA(calculator, WM_CHAR, static_cast<unsigned char>(*keys), 0);
}

void DemoDialog::PressMenuKeys(const char* keys) const {
    Activate(calculator);
    PostMessageA(calculator, WM_SYSCOMMAND, SC_KEYMENU, 0);
    for (; *keys; ++keys) PostMessageA(calculator, WM_CHAR, static_cast<unsigned char>(*keys), 0);
}

void DemoDialog::SelectLinesToReuse() const { SendMessageA(tapeList, LB_SELITEMRANGE, TRUE, MAKELPARAM(8, 10)); }

void DemoDialog::ResizeCalculator(int height) const {
    SetWindowPos(calculator, nullptr, 0, 0, 0, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DemoDialog::SetTexts(const char* instruction, const char* explanation) const {
    if (instruction) SetWindowTextA(instructionText, instruction);
    if (explanation) SetWindowTextA(explanationText, explanation);
}
