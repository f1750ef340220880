#pragma once
// Whether the user has high contrast on (SPI_GETHIGHCONTRAST), read once and
// again after each change of the system's settings. While it is on, the
// program's own drawing uses the system's colours only: the tape drops its
// red negatives and dark yellow number-only lines (a negative still shows
// its minus sign, a subtraction its operator).
namespace HighContrast {
// The setting as last read (off until the first Refresh).
bool On();
// Reads the setting again; returns whether it changed.
bool Refresh();
}  // namespace HighContrast
