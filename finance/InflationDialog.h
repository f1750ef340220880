#pragma once
// "Inflation Calculator" ("INFLATE_DLG"): the initial amount (101, amountB)
// that grows to a final amount (107, amountA), or the final amount of an
// initial one, as the radio buttons "&Initial Amount" (104) and "&Final
// Amount" (108) choose.
#include "finance/FinanceDialog.h"

class InflationDialog final : public FinanceDialog {
public:
    using FinanceDialog::FinanceDialog;

protected:
    void Calculate() override;
    void Initialize() override;
    void ReadChoice() override;
    void RecordOnTape() override;
    void ShowValues() override;
};
