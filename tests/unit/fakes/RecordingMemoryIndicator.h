#pragma once
// Records every text the memory shows on its indicator.
#include <string>
#include <vector>

#include "entry/MemoryIndicator.h"

class RecordingMemoryIndicator : public MemoryIndicator {
public:
    void ShowIndicator(const char* text) override { shown.emplace_back(text); }
    std::string Current() const { return shown.empty() ? std::string() : shown.back(); }

    std::vector<std::string> shown;
};
