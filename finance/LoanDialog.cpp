/*
 * Moves the loan amount and the payment between their controls and figures, with solveFor holding
 * the control id of the unknown one. Both are read before SolveFigures runs, the unknown included.
 */
#include "finance/LoanDialog.h"

#include "resources/ids.h"

void LoanDialog::Calculate() {
    ReadField(IDC_LOAN_AMOUNT, figures.amountA);
    ReadRateAndYears();
    ReadField(IDC_LOAN_PAYMENT, figures.amountB);
    SolveFigures(FinanceKind::Loan, figures);
}

void LoanDialog::Initialize() {
    // Any id other than the loan amount's selects the payment, matching the fallback in
    // ReadChoice.
    if (figures.solveFor == IDC_LOAN_AMOUNT)
        CheckChoice(IDC_LOAN_SOLVE_AMOUNT, IDC_LOAN_SOLVE_PAYMENT);
    else
        CheckChoice(IDC_LOAN_SOLVE_PAYMENT, IDC_LOAN_SOLVE_AMOUNT);
    Start(FinanceKind::Loan);
}

void LoanDialog::ReadChoice() {
    figures.solveFor = IsChecked(IDC_LOAN_SOLVE_AMOUNT) ? IDC_LOAN_AMOUNT : IDC_LOAN_PAYMENT;
}

void LoanDialog::RecordOnTape() { RecordFigures(engine, FinanceKind::Loan, figures); }

void LoanDialog::ShowValues() {
    FinanceDialog::ShowValues();
    ShowField(IDC_LOAN_AMOUNT, figures.amountA);
    ShowField(IDC_LOAN_PAYMENT, figures.amountB);
}
