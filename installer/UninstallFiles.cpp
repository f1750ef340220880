/*
 * Turns the packing list's entries into the list of files to delete, comparing each File entry
 * with those already kept.
 */
#include "installer/UninstallFiles.h"

#include <algorithm>

#include "installer/PackingNames.h"

std::vector<PackingEntry> UninstallFiles(const std::vector<PackingEntry>& listed) {
    std::vector<PackingEntry> files;
    for (const PackingEntry& entry : listed) {
        if (entry.kind == PackingEntry::Kind::Blank) continue;
        PackingEntry file = entry;
        if (file.kind == PackingEntry::Kind::File) {
            file.name = InstalledName(entry.name);
            // The installed names are compared, so pellix._32 after pellix._16 is dropped as a
            // second pellix.exe.
            const bool seen = std::any_of(files.begin(), files.end(), [&](const PackingEntry& earlier) {
                return earlier.kind == PackingEntry::Kind::File && IsSameFileName(earlier.name, file.name);
            });
            if (seen) continue;
        }
        files.push_back(file);
    }
    return files;
}
