/*
 * Returns the control's own text during in-place editing, otherwise the value written in the
 * entry's current number format.
 */
#include "app/EntryCopyText.h"

#include "entry/EntryControl.h"
#include "entry/NumberField.h"

std::string EntryCopyText(NumberField& entry) {
    if (entry.Control() && entry.Control()->IsEditing()) return entry.GetText();
    const double value = entry.GetValue();
    return entry.number.GetFormat().Format(value, 0, true);
}
