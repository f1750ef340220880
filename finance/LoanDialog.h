#pragma once
// "Loan Calculator" ("LOAN_DLG"): the loan amount (101, amountA) a monthly
// payment (104, amountB) pays off, or the payment of a loan, as the radio
// buttons "&Loan Amount" (106) and "&Monthly Payment" (109) choose.
#include "finance/FinanceDialog.h"

class LoanDialog final : public FinanceDialog {
public:
    using FinanceDialog::FinanceDialog;

protected:
    void Calculate() override;
    void Initialize() override;
    void ReadChoice() override;
    void RecordOnTape() override;
    void ShowValues() override;
};
