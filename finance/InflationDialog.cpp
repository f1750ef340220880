/*
 * Moves the two amounts between their controls and the shared figures. Calculate reads the fields
 * into figures and then solves, ShowValues writes figures back, and solveFor names the unknown by
 * the control id of its field.
 */
#include "finance/InflationDialog.h"

#include "resources/ids.h"

void InflationDialog::Calculate() {
    ReadField(IDC_INFLATE_INITIAL, figures.amountB);
    ReadRateAndYears();
    ReadField(IDC_INFLATE_FINAL, figures.amountA);
    SolveFigures(FinanceKind::Inflation, figures);
}

void InflationDialog::Initialize() {
    // Any value other than the initial amount's id selects the final amount, the same fallback
    // ReadChoice uses.
    if (figures.solveFor == IDC_INFLATE_INITIAL)
        CheckChoice(IDC_INFLATE_SOLVE_INITIAL, IDC_INFLATE_SOLVE_FINAL);
    else
        CheckChoice(IDC_INFLATE_SOLVE_FINAL, IDC_INFLATE_SOLVE_INITIAL);
    Start(FinanceKind::Inflation);
}

void InflationDialog::ReadChoice() {
    figures.solveFor = IsChecked(IDC_INFLATE_SOLVE_INITIAL) ? IDC_INFLATE_INITIAL : IDC_INFLATE_FINAL;
}

void InflationDialog::RecordOnTape() { RecordFigures(engine, FinanceKind::Inflation, figures); }

void InflationDialog::ShowValues() {
    FinanceDialog::ShowValues();
    ShowField(IDC_INFLATE_INITIAL, figures.amountB);
    ShowField(IDC_INFLATE_FINAL, figures.amountA);
}
