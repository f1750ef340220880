#pragma once
// The main window's parts stacked one below the other: 4 vertical dialog units
// above the first part that is shown, 3 between parts and 4 below the last.
// One part may sit closer to the part above it (the trigonometry bar): its gap
// shrinks by the pixel height of one vertical dialog unit, counted as dialog
// units. Hidden parts lose their windows and take no room.
#include <cstddef>

#include "base/Component.h"

// Places `parts` (in stacking order) from the top of the client area and
// returns the client height they need, the margin below the last one
// included. `closer` is the part that sits closer to the one above (or null).
int StackComponents(Component* const* parts, std::size_t count, const Component* closer);
