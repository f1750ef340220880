/*
 * Keeps the memory value apart from its display: each change stores the number, then updates the
 * indicator if one is attached.
 */
#include "entry/MemBar.h"

void MemBar::Add(double x) {
    memory += x;
    Show("M");
}

void MemBar::Clear() {
    memory = 0.0;
    Show("");
}

void MemBar::Set(double x) {
    memory = x;
    Show("M");
}

void MemBar::Show(const char* text) {
    if (indicator) indicator->ShowIndicator(text);
}
