#pragma once
// The RPN value stack: an unbounded list of doubles, top last pushed. Taking
// from an empty stack gives 0, so an operator on an empty stack works with 0.
#include <cstddef>
#include <vector>

class ValueStack {
public:
    // Room for the depth of an everyday calculation, so that a replay, which
    // starts from an empty stack, seldom grows it.
    ValueStack() { values.reserve(16); }
    void Push(double v) { values.push_back(v); }
    // Removes and returns the top; 0 (and no change) when empty.
    double Pop() {
        if (values.empty()) return 0.0;
        const double top = values.back();
        values.pop_back();
        return top;
    }
    // The top without removing it; 0 when empty.
    double Top() const { return values.empty() ? 0.0 : values.back(); }
    // The value under the top without removing either; 0 when there is none.
    double Beneath() const { return values.size() > 1 ? values[values.size() - 2] : 0.0; }
    std::size_t Size() const { return values.size(); }

private:
    std::vector<double> values;
};
