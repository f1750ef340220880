#pragma once
// Keeping the main window on its monitor's work area. The window is as tall
// as its parts, and only the tape can give up height: when the laid-out
// window is taller than the work area, the tape shows fewer lines; what
// still reaches below the work area is moved up, never above its top.

// The height the tape may take so that a window `windowHeight` tall, of
// which `tapeHeight` is the tape, fits `workHeight`: `tapeHeight` when it
// fits already, else less by the excess, and never below 0 (the tape then
// has no room at all).
int TapeHeightThatFits(int windowHeight, int tapeHeight, int workHeight);

// The top of a window `height` tall at `top` that keeps its bottom within
// the work area from `workTop` to `workBottom`; a window taller than the
// work area keeps its top at the work area's top. A window above the work
// area stays where it is.
int TopThatFits(int top, int height, int workTop, int workBottom);
