/*
 * Loads a string resource through a zeroed buffer, so an id that LoadStringA cannot find gives an
 * empty string.
 */
#include "app/StringTable.h"

#include <vector>

#include "framework/AppContext.h"
#include "framework/Win32.h"

std::string StringTable::Load(unsigned id, std::size_t size) {
    if (size == 0) return std::string();
    std::vector<char> buffer(size, '\0');
    LoadStringA(AppContext::instance, id, buffer.data(), static_cast<int>(size));
    return buffer.data();
}
