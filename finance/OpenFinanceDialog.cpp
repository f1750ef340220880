/*
 * Looks up the financial key of a code and runs the dialog class for the key's kind, with the key
 * supplying the dialog template.
 */
#include "finance/OpenFinanceDialog.h"

#include "finance/FinanceCalculation.h"
#include "finance/InflationDialog.h"
#include "finance/InvestmentDialog.h"
#include "finance/LoanDialog.h"
#include "finance/RetirementDialog.h"

namespace {
// The dialog object lives on this stack frame, which is enough because Run returns only once the
// dialog was closed.
template <class DialogType>
void RunFinanceDialog(const FinanceKey& key, Syntax& engine, double startValue, HWND owner) {
    DialogType dialog(engine, key, startValue);
    dialog.Run(key.templateName, owner);
}
}  // namespace

bool OpenFinanceDialog(std::uint16_t code, Syntax& engine, double startValue, HWND owner) {
    const FinanceKey* key = FinanceKeyFor(code);
    if (!key) return false;
    // A new FinanceKind needs its own case here, as without one the function would return true
    // with nothing opened.
    switch (key->kind) {
    case FinanceKind::Loan: RunFinanceDialog<LoanDialog>(*key, engine, startValue, owner); break;
    case FinanceKind::Investment: RunFinanceDialog<InvestmentDialog>(*key, engine, startValue, owner); break;
    case FinanceKind::Retirement: RunFinanceDialog<RetirementDialog>(*key, engine, startValue, owner); break;
    case FinanceKind::Inflation: RunFinanceDialog<InflationDialog>(*key, engine, startValue, owner); break;
    }
    return true;
}
