/*
 * Connects the memory to the bar's indicator control while the window exists. Create attaches the
 * panel only if the control is found; Destroy detaches it before the window goes, so later changes
 * alter the value alone.
 */
#include "entry/MemBarPanel.h"

#include "resources/ids.h"

MemBarPanel::MemBarPanel(const WindowBase& mainWindow) : Panel("Memory", IDM_MEMORY, mainWindow) {}

WindowRef MemBarPanel::Create(int top) {
    const WindowRef created = CreateAt("MEMBAR", 12, top);
    indicator = Dialog() ? GetDlgItem(Dialog(), IDC_MEM_INDICATOR) : nullptr;
    memory.AttachIndicator(indicator ? this : nullptr);
    return created;
}

void MemBarPanel::Destroy() {
    memory.AttachIndicator(nullptr);
    indicator = nullptr;
    Panel::Destroy();
}

void MemBarPanel::ShowIndicator(const char* text) {
    if (indicator) SetWindowTextA(indicator, text);
}
