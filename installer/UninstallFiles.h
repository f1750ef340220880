#pragma once
// What the un-install deletes for the entries of the installed packing list.
#include <vector>

#include "installer/PackingEntry.h"

// The entries in list order, blank lines left out, each File entry renamed
// to the name the install gave it (InstalledName: both builds of an
// executable become its ".exe") and kept only the first time that name comes
// (letter case aside), so an executable listed with both builds is deleted
// once and one listed with only its 32-bit build is deleted too. Invalid
// entries are kept, so the caller can say why it skips them.
std::vector<PackingEntry> UninstallFiles(const std::vector<PackingEntry>& listed);
