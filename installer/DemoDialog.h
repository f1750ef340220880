#pragma once
// The guided demonstration's dialog, "DEMO_DLG": it sits beside the running
// calculator and, at every Next (or tick of its timer), drives the calculator
// one step further through window messages while its two texts explain what
// happens. The steps are the table `script`; the dialog ends with Stop Demo,
// its close box or after the last step, always through WM_CLOSE.
#include <cstdint>

#include "framework/Dialog.h"

class DemoDialog final : public Dialog {
public:
    // For the calculator's main window, which the caller has started, found
    // and locked.
    explicit DemoDialog(HWND calculator);

    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND instructionText = nullptr;  // control 103, inside "Your Turn"
    HWND explanationText = nullptr;  // control 102, the upper text
    std::uint16_t step = 0;          // number of the next step
    POINT tapePoint{};               // (10, 10) dialog units in the calculator's client area
    HWND tapeList = nullptr;         // the calculator's child window at tapePoint
    HWND calculator = nullptr;       // the calculator's main window
    RECT calculatorFrame{};          // its window rectangle, remembered at step 4

private:
    // How a step hands over to the next one.
    enum class Pace : std::uint8_t {
        Next,         // waits for Next
        Timed,        // the timer presses Next; without a timer the next step runs at once
        TimedOrWait,  // the same, but without a timer it waits for Next
    };
    struct Step {
        void (DemoDialog::*action)(const Step&);
        const char* keys;           // characters typed, or menu mnemonics pressed
        const std::uint16_t* commands;  // commands sent with the lock off, 0 after the last
        Pace pace;
        const char* instruction;    // new text of instructionText, null: unchanged
        const char* explanation;    // new text of explanationText, null: unchanged
    };
    static const Step script[];
    static const std::uint16_t scriptLength;

    void RunStep();
    void Close();

    // The actions of the script's steps.
    void Nothing(const Step&) {}
    void ActivateDialog(const Step&);
    void Drive(const Step&);
    void ActivateThenDrive(const Step&);
    void DriveAndRemember(const Step&);
    void ShowComponentsMenu(const Step&);
    void ShowMenu(const Step&);
    void Shrink(const Step&);
    void GrowAndShowMenu(const Step&);
    void EditLine(const Step&);
    void TypeIntoEdit(const Step&);
    void SelectReused(const Step&);
    void ShowStatistics(const Step&);
    void OpenLoanDialog(const Step&);
    void AwaitLoanDialog(const Step&);
    void Finish(const Step&);

    // Helpers of the actions.
    void TakeForeground() const;
    void Lock(bool on) const;
    void SendCommands(const std::uint16_t* commands) const;
    void TypeKeys(const char* keys) const;
    void PressMenuKeys(const char* keys) const;
    void SelectLinesToReuse() const;
    void ResizeCalculator(int height) const;
    void SetTexts(const char* instruction, const char* explanation) const;
};
