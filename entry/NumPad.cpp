#include "entry/NumPad.h"

#include "numbers/NumberGlobals.h"
#include "resources/ids.h"

NumPad::NumPad(const WindowBase& mainWindow) : Panel("Numpad", IDM_NUMPAD, mainWindow) {}

WindowRef NumPad::Create(int top) {
    const WindowRef created = CreateAt("NUMPAD", 54, top);
    SetDecimalButtonText();
    return created;
}

void NumPad::SetDecimalButtonText() {
    if (!Dialog()) return;
    const char caption[] = {DecimalChar, '\0'};
    SetDlgItemTextA(Dialog(), IDC_PAD_DECIMAL, caption);
}
