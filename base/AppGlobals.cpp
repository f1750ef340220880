/*
 * Defines the shared option flags, which start with red negatives off and commands unlocked.
 */
#include "base/AppGlobals.h"

bool RedNegs = false;
std::uint16_t DemoLock = 0;
