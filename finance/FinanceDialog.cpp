/*
 * Handles the messages common to the financial calculators and leaves their amounts to the derived
 * dialogs. WM_INITDIALOG stores the window handle that the helpers work on, then lets Initialize
 * fill the fields. After that, figures carries the values from one calculation to the next.
 */
#include "finance/FinanceDialog.h"

#include "finance/FinanceField.h"
#include "framework/ShowHelp.h"
#include "resources/ids.h"

namespace {
// Every field takes no more than is read back from it.
BOOL CALLBACK LimitField(HWND control, LPARAM) {
    // A longer class name is cut to seven characters, which still cannot equal "Edit".
    char name[8] = {};
    GetClassNameA(control, name, sizeof name);
    if (lstrcmpiA(name, "Edit") == 0) SendMessageA(control, EM_LIMITTEXT, FinanceFieldLength, 0);
    return TRUE;
}
}  // namespace

FinanceDialog::FinanceDialog(Syntax& engine, const FinanceKey& key, double startValue)
    : engine(engine) {
    helpContext = key.helpContext;
    figures.startValue = startValue;
    figures.solveFor = key.solveFor;
}

LRESULT FinanceDialog::HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // Set first, because the enumeration and Initialize both use it.
        handle = dialog;
        EnumChildWindows(handle, LimitField, 0);
        Initialize();
        // Initialize has put the focus on the given amount's field.
        return 0;
    }
    if (message != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
    case IDOK:
        // The choice comes first, as it decides which amount is given and which computed;
        // recording comes last because it needs the solved figures.
        ReadChoice();
        Calculate();
        ShowValues();
        if (IsChecked(IDC_FIN_RECORD)) RecordOnTape();
        return 1;
    case IDCANCEL:
        EndDialog(handle, IDCANCEL);
        return 1;
    case IDC_FIN_HELP:
        ShowHelp(handle, helpContext, HELP_CONTEXT);
        return 1;
    default:
        return 0;
    }
}

void FinanceDialog::ShowValues() {
    ShowField(IDC_FIN_RATE, figures.rate, true);
    ShowField(IDC_FIN_YEARS, figures.years);
}

void FinanceDialog::Start(FinanceKind kind) {
    StartFigures(kind, figures);
    CheckDlgButton(handle, IDC_FIN_RECORD, BST_CHECKED);
    ShowValues();
    const int given = FinanceFunctionOf(kind, figures.solveFor).givenField;
    // The range 0 to -1 selects the whole text, so typing replaces the start value.
    SendDlgItemMessageA(handle, given, EM_SETSEL, 0, -1);
    SetFocus(GetDlgItem(handle, given));
}

void FinanceDialog::CheckChoice(int on, int off) {
    CheckDlgButton(handle, on, BST_CHECKED);
    // CheckDlgButton changes only the button it names, so the other one is cleared explicitly.
    CheckDlgButton(handle, off, BST_UNCHECKED);
}

bool FinanceDialog::IsChecked(int controlId) const {
    return IsDlgButtonChecked(handle, controlId) == BST_CHECKED;
}

void FinanceDialog::ReadField(int controlId, double& value, bool percent) {
    // One byte more than the field's limit, for the terminating null.
    char text[FinanceFieldLength + 1] = {};
    GetDlgItemTextA(handle, controlId, text, sizeof text);
    // The old value goes in as well, so that unchanged text does not round it.
    value = ReadFinanceField(text, value, percent);
}

void FinanceDialog::ShowField(int controlId, double value, bool percent) {
    SetDlgItemTextA(handle, controlId, FinanceFieldText(value, percent).c_str());
}

void FinanceDialog::ReadRateAndYears() {
    ReadField(IDC_FIN_RATE, figures.rate, true);
    ReadField(IDC_FIN_YEARS, figures.years);
}
