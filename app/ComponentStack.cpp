#include "app/ComponentStack.h"

#include <algorithm>

#include "framework/ScaleDialogUnits.h"

int StackComponents(Component* const* parts, std::size_t count, const Component* closer) {
    int top = 0;
    int gap = 4;
    for (std::size_t i = 0; i < count; ++i) {
        Component* part = parts[i];
        // With large dialog units the reduction would exceed the gap; a
        // negative gap would wrap round in the 16-bit unit conversion and
        // push the part far down, so the part then simply touches the one above.
        if (part == closer && part->visible) gap = std::max(0, gap - ScaleDialogUnits(1, 8));
        part->Place(top, gap);
    }
    return top + ScaleDialogUnits(4, 8);
}
