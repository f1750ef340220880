#pragma once
// Dialog units to pixels with the program's dialog base units (AppContext):
// value x (baseUnitX when divisor is 4, else baseUnitY) / divisor. Pass 4
// for horizontal and 8 for vertical units. The arithmetic is 16-bit: the
// product wraps modulo 2^16 and is divided as an unsigned 16-bit number.
int ScaleDialogUnits(int value, int divisor);
