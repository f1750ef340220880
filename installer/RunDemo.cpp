#include "installer/PellixInstaller.h"

// The guided demonstration is not built yet: the Demo button does nothing so far.
void PellixInstaller::RunDemo() {}
