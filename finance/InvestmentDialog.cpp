/*
 * Reads the starting amount, rate, years and monthly addition into figures, solves for the total
 * and writes the amounts back to the controls.
 */
#include "finance/InvestmentDialog.h"

#include "resources/ids.h"

void InvestmentDialog::Calculate() {
    ReadField(IDC_INVEST_INITIAL, figures.amountC);
    ReadRateAndYears();
    ReadField(IDC_INVEST_MONTHLY, figures.amountB);
    // The total's control is not read above, so amountA still holds its earlier value when solving
    // starts.
    SolveFigures(FinanceKind::Investment, figures);
}

void InvestmentDialog::Initialize() { Start(FinanceKind::Investment); }

// There is no choice to read, as the total is the only unknown.
void InvestmentDialog::ReadChoice() { figures.solveFor = IDC_INVEST_TOTAL; }

void InvestmentDialog::RecordOnTape() { RecordFigures(engine, FinanceKind::Investment, figures); }

void InvestmentDialog::ShowValues() {
    FinanceDialog::ShowValues();
    ShowField(IDC_INVEST_INITIAL, figures.amountC);
    ShowField(IDC_INVEST_MONTHLY, figures.amountB);
    ShowField(IDC_INVEST_TOTAL, figures.amountA);
}
