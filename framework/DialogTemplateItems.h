#pragma once
// The controls of a dialog template resource as the dialog manager reads
// it: each control's id and its rectangle in dialog units, in template order
// (the order in which the dialog creates its controls). A dialog laid out by
// the program instead of the dialog manager places its controls from these.
// Both the classic and the extended template are read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DialogItemPlace {
    int id;
    int x;
    int y;
    int width;
    int height;
    std::uint32_t style = 0;  // the control's window style
};

// A template's dialog: its size in dialog units and, when its style has
// DS_SETFONT, the font it names (point size, weight, italic, character set
// and face); weight, italic and character set are 0 in a classic template.
struct DialogTemplateFrame {
    std::uint32_t style = 0;
    int width = 0;
    int height = 0;
    bool hasFont = false;
    int pointSize = 0;
    int weight = 0;
    bool italic = false;
    int charSet = 0;
    std::u16string face;
};

// Reads the dialog of the `size` bytes of a template at `data` into `frame`
// and its controls into `items` (both emptied first). False, with both
// emptied, when the template ends early or a field runs past its end.
bool ReadDialogTemplate(const void* data, std::size_t size, DialogTemplateFrame& frame,
                        std::vector<DialogItemPlace>& items);

// Reads the `size` bytes of a template at `data` into `items` (emptied
// first). False, with `items` emptied, when the template ends early or a
// field runs past its end.
bool ReadDialogTemplateItems(const void* data, std::size_t size, std::vector<DialogItemPlace>& items);
