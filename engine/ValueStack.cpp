/*
 * Pops the top value, testing for empty first because back() and pop_back() are undefined on an
 * empty vector.
 */
#include "engine/ValueStack.h"

double ValueStack::Pop() {
    if (values.empty()) return 0.0;
    const double top = values.back();
    values.pop_back();
    return top;
}
