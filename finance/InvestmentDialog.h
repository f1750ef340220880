#pragma once
// "Investment Calculator" ("INVEST_DLG"): what an initial investment (101,
// amountC) plus a monthly addition (104, amountB) grows to, shown in the
// static "Accumulated Total" (106, amountA).
#include "finance/FinanceDialog.h"

class InvestmentDialog final : public FinanceDialog {
public:
    using FinanceDialog::FinanceDialog;

protected:
    void Calculate() override;
    void Initialize() override;
    void ReadChoice() override;
    void RecordOnTape() override;
    void ShowValues() override;
};
