/*
 * Reads the withdrawal, rate and years into figures, solves for the funds needed and writes both
 * amounts back to the controls.
 */
#include "finance/RetirementDialog.h"

#include "resources/ids.h"

void RetirementDialog::Calculate() {
    // The result field is read like the others and then overwritten.
    ReadField(IDC_FUND_NEEDED, figures.amountB);
    ReadRateAndYears();
    ReadField(IDC_FUND_WITHDRAWAL, figures.amountA);
    SolveFigures(FinanceKind::Retirement, figures);
}

void RetirementDialog::Initialize() { Start(FinanceKind::Retirement); }

// The unknown is fixed, so no control is asked; the id is that of the field showing amountB.
void RetirementDialog::ReadChoice() { figures.solveFor = IDC_FUND_NEEDED; }

void RetirementDialog::RecordOnTape() { RecordFigures(engine, FinanceKind::Retirement, figures); }

void RetirementDialog::ShowValues() {
    FinanceDialog::ShowValues();
    ShowField(IDC_FUND_WITHDRAWAL, figures.amountA);
    ShowField(IDC_FUND_NEEDED, figures.amountB);
}
