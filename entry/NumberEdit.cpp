/*
 * Holds the registered field as a plain pointer without owning it, so a field must be unregistered
 * before it is destroyed.
 */
#include "entry/NumberEdit.h"

namespace {
NumberEdit* active = nullptr;
}

NumberEdit* ActiveNumberEdit() { return active; }

void SetActiveNumberEdit(NumberEdit* edit) { active = edit; }
