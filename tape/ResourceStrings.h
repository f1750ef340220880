#pragma once
// The program's string resources as the core reads them (LoadString into a
// buffer of a given size). The shell answers from the program's string table;
// unit tests with the texts they need.
#include <cstddef>
#include <string>

class ResourceStrings {
public:
    // String resource `id`, cut to size - 1 characters; empty when absent.
    virtual std::string Load(unsigned id, std::size_t size) = 0;

protected:
    ~ResourceStrings() = default;
};

// The one ResourceStrings the core uses; until a program installs its own,
// every text is empty.
ResourceStrings& CurrentResourceStrings();
void SetCurrentResourceStrings(ResourceStrings* strings);
