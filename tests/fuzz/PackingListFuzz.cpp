// Any file read as the packing list of a disk, as the install and the
// un-install read it. Beyond the sanitizers' findings, a name the reader
// takes as a file must stay inside the directory it is joined to, under the
// name it is listed with and under the name it is installed or deleted with.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "installer/PackingListReader.h"
#include "installer/PackingNames.h"
#include "installer/UninstallFiles.h"

namespace {
bool StaysInside(const std::string& name) {
    return !name.empty() && name.find_first_of("\\/:") == std::string::npos &&
           name.find("..") == std::string::npos && IsPlainFileName(name);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* list = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!list) return 0;
    std::vector<PackingEntry> entries;
    PackingListReader reader(list);
    for (PackingEntry entry; reader.Next(entry);) {
        if (entry.kind == PackingEntry::Kind::File &&
            (!StaysInside(entry.name) || !StaysInside(InstalledName(entry.name)))) {
            std::abort();
        }
        if (entry.name.size() > PackingLineLimit + 3) std::abort();
        entries.push_back(entry);
    }
    std::fclose(list);
    for (const PackingEntry& file : UninstallFiles(entries)) {
        if (file.kind == PackingEntry::Kind::File && !StaysInside(file.name)) std::abort();
    }
    return 0;
}
