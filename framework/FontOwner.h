#pragma once
// Owns a font made with CreateFont*: deleting the owner deletes the font.
#include <memory>

#include "framework/Win32.h"

struct FontDeleter {
    void operator()(HFONT__* font) const { DeleteObject(font); }
};
using FontOwner = std::unique_ptr<HFONT__, FontDeleter>;
