#pragma once
// "Retirement Calculator" ("FUND_DLG"): the funds needed (static 101,
// amountB) for a monthly withdrawal (104, amountA) made at the start of each
// month.
#include "finance/FinanceDialog.h"

class RetirementDialog final : public FinanceDialog {
public:
    using FinanceDialog::FinanceDialog;

protected:
    void Calculate() override;
    void Initialize() override;
    void ReadChoice() override;
    void RecordOnTape() override;
    void ShowValues() override;
};
