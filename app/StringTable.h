#pragma once
// The shell's ResourceStrings: the program's own string table.
#include "tape/ResourceStrings.h"

class StringTable final : public ResourceStrings {
public:
    std::string Load(unsigned id, std::size_t size) override;
};
