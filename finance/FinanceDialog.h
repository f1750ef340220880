#pragma once
// Base of the four financial calculators: a modal dialog that starts from the
// entry line's value, computes on "C&alculate" and, with "&Record on Tape"
// on, records the calculation on the tape as the key sequence of the
// engine's financial function. Each dialog knows its fields and choice; the
// calculation itself is FinanceCalculation's.
#include <cstdint>

#include "finance/FinanceCalculation.h"
#include "framework/Dialog.h"

class Syntax;

class FinanceDialog : public Dialog {
public:
    // Starts with the figures' defaults, solving key.solveFor.
    FinanceDialog(Syntax& engine, const FinanceKey& key, double startValue);

    // WM_INITDIALOG: every field limited to FinanceFieldLength characters,
    // then Initialize. Calculate (IDOK): ReadChoice, Calculate,
    // ShowValues and, with the box 105 on, RecordOnTape. Close ends the dialog;
    // Help opens the dialog's help topic.
    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Reads every field and computes the solved amount.
    virtual void Calculate() = 0;
    // Sets the choice, puts the start value into the given amount, shows the
    // fields and selects the given amount's field.
    virtual void Initialize() = 0;
    // solveFor from the dialog's choice.
    virtual void ReadChoice() = 0;
    // Appends the calculation's lines and shows its result on the entry line.
    virtual void RecordOnTape() = 0;
    // Shows the rate and the years; each dialog adds its amounts.
    virtual void ShowValues();

    // The common end of Initialize: the start value into the given amount,
    // "&Record on Tape" on, the fields shown, the given field selected and
    // focused.
    void Start(FinanceKind kind);
    // Turns the radio button `on` on and `off` off.
    void CheckChoice(int on, int off);
    bool IsChecked(int controlId) const;
    // Reads control `controlId` into `value` (kept exactly while its text is
    // unchanged); `percent` for the rate.
    void ReadField(int controlId, double& value, bool percent = false);
    void ShowField(int controlId, double value, bool percent = false);
    void ReadRateAndYears();

    Syntax& engine;
    FinanceFigures figures;
};
