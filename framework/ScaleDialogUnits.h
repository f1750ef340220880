#pragma once
// Dialog units to pixels with the program's dialog base units (AppContext).
// Pass 4 for horizontal and 8 for vertical units.
//
// With the system's own units (AppContext::unitsDpi 0 or 96): value x
// (baseUnitX when divisor is 4, else baseUnitY) / divisor in 16-bit
// arithmetic: the product wraps modulo 2^16 and is divided as an unsigned
// 16-bit number.
// With units scaled to another DPI: value x the 96-DPI unit x DPI / (divisor
// x 96), rounded to the nearest pixel, so every size is its 96-DPI size
// times DPI / 96 within half a pixel.
int ScaleDialogUnits(int value, int divisor);
