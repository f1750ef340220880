/*
 * Converts lengths between 96 DPI and another DPI using integers only. The conversions that change
 * a value go through MulDivRounded, so they round alike, and a DPI that is not positive never
 * reaches its divisor.
 */
#include "framework/DpiScale.h"

namespace {
// value * numerator / denominator, rounded half away from zero.
int MulDivRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    // Adding half before the truncating division rounds: 5 pixels at 144 DPI give (720 + 48) / 96
    // = 8, and -5 gives -8.
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}
}  // namespace

int ScaleForDpi(int pixelsAt96, int dpi) {
    if (dpi <= 0 || dpi == ReferenceDpi) return pixelsAt96;
    return MulDivRounded(pixelsAt96, dpi, ReferenceDpi);
}

int ScaleUnitsForDpi(int value, int unitAt96, int divisor, int dpi) {
    if (divisor <= 0 || dpi <= 0) return 0;
    // Units and DPI are applied in one division, so rounding happens once.
    return MulDivRounded(value * unitAt96, dpi, divisor * ReferenceDpi);
}

BaseUnits ReferenceBaseUnits(BaseUnits reported, int systemFontHeight, int systemDpi) {
    if (systemDpi <= 0 || systemDpi == ReferenceDpi) return reported;
    return {MulDivRounded(reported.x, ReferenceDpi, systemDpi),
            MulDivRounded(systemFontHeight, ReferenceDpi, systemDpi)};
}

BaseUnits BaseUnitsForDpi(BaseUnits reference, int dpi) {
    return {ScaleForDpi(reference.x, dpi), ScaleForDpi(reference.y, dpi)};
}
