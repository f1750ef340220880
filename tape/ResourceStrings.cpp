/*
 * Keeps one pointer to the string source in use; it is never null, because setting null restores
 * the empty default.
 */
#include "tape/ResourceStrings.h"

namespace {
class NoResourceStrings final : public ResourceStrings {
public:
    std::string Load(unsigned, std::size_t) override { return std::string(); }
};

NoResourceStrings none;
ResourceStrings* current = &none;
}  // namespace

ResourceStrings& CurrentResourceStrings() { return *current; }

void SetCurrentResourceStrings(ResourceStrings* strings) { current = strings ? strings : &none; }
