/*
 * Keeps the last read high contrast setting, so that asking for it costs no system call. A failed
 * query counts as off, and can therefore report a change.
 */
#include "framework/HighContrast.h"

#include "framework/Win32.h"

namespace {
bool highContrastOn = false;
}  // namespace

bool HighContrast::On() { return highContrastOn; }

bool HighContrast::Refresh() {
    HIGHCONTRASTA setting{};
    setting.cbSize = sizeof setting;
    const bool on = SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) &&
                    (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
    const bool changed = on != highContrastOn;
    highContrastOn = on;
    return changed;
}
