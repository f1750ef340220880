#pragma once
// Sizes at a screen's DPI from the sizes the windows have at 96 DPI. The
// program's windows are designed in dialog units of the System font at 96
// DPI; at any other DPI those units, the fonts and the pixel sizes derived
// from them grow by DPI / 96 in both directions. The platform's own System
// font does not scale that way (its height can grow four times as fast as
// its width), so the units at 96 DPI are reconstructed once from what the
// system reports and scaled from there.

// The 96-DPI screen the windows are designed for.
constexpr int ReferenceDpi = 96;

// Average character width and line height of a font: the dialog base units.
struct BaseUnits {
    int x;
    int y;
};

// `pixelsAt96` at `dpi`, rounded to the nearest pixel (halves away from
// zero); unchanged at 96 DPI or for a DPI that is not positive.
int ScaleForDpi(int pixelsAt96, int dpi);

// `value` dialog units in pixels at `dpi` for a font whose base unit is
// `unitAt96` at 96 DPI: value x unitAt96 x DPI / (divisor x 96), rounded
// to the nearest pixel (halves away from zero). Pass 4 for horizontal units
// and the font's average character width, 8 for vertical ones and its
// height. 0 for a divisor or DPI that is not positive.
int ScaleUnitsForDpi(int value, int unitAt96, int divisor, int dpi);

// The System font's base units at 96 DPI, from what a system running at
// `systemDpi` reports: its dialog base units and its System font's height.
// At 96 DPI the reported units are the answer. Elsewhere the width is
// scaled back to 96 DPI and the height is the font's height scaled back, as
// the reported height is not proportional to the DPI.
BaseUnits ReferenceBaseUnits(BaseUnits reported, int systemFontHeight, int systemDpi);

// The base units at `dpi` for the 96-DPI units `reference`: each scaled by
// DPI / 96; `reference` itself at 96 DPI.
BaseUnits BaseUnitsForDpi(BaseUnits reference, int dpi);
