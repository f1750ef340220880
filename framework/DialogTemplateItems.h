#pragma once
// The controls of a dialog template resource as the dialog manager reads
// it: each control's id and its rectangle in dialog units, in template order
// (the order in which the dialog creates its controls). A dialog laid out by
// the program instead of the dialog manager places its controls from these.
// Both the classic and the extended template are read.
#include <cstddef>
#include <vector>

struct DialogItemPlace {
    int id;
    int x;
    int y;
    int width;
    int height;
};

// Reads the `size` bytes of a template at `data` into `items` (emptied
// first). False, with `items` emptied, when the template ends early or a
// field runs past its end.
bool ReadDialogTemplateItems(const void* data, std::size_t size, std::vector<DialogItemPlace>& items);
