#pragma once
// The DPI the program's windows are laid out for. At start-up it is the
// system's; a window that learns of another DPI (it was made on, or moved
// to, a monitor of another scale) applies that one. Applying a DPI sets the
// program's dialog base units (AppContext) to the 96-DPI System font's units
// scaled by DPI / 96, so every size computed with ScaleDialogUnits follows.
// At 96 DPI the units are exactly the ones the system reports. Sizes in
// dialog units scale from the 96-DPI units and the DPI (AppContext), not
// from the rounded base units.
#include "framework/DpiScale.h"
#include "framework/Win32.h"

class ScreenDpi {
public:
    // Reads the system's dialog base units, System font and DPI, and applies
    // the system's DPI.
    static void Start();
    // Sets the dialog base units for `dpi`.
    static void Apply(int dpi);
    // The DPI last applied.
    static int Current() { return current; }
    // The DPI of the monitor that shows `window`, or the system's where the
    // platform cannot tell them apart.
    static int OfWindow(HWND window);
    // The DPI of the screen's device context.
    static int OfSystem();
    // AdjustWindowRect and GetSystemMetrics for the DPI last applied: a
    // window's frame, caption and menu bar are drawn at its monitor's DPI,
    // which the plain calls do not know when it is not the system's.
    static void AdjustFrame(RECT& rectangle, DWORD style, bool menu);
    static int Metric(int index);

private:
    static BaseUnits reference;
    static int current;
};
