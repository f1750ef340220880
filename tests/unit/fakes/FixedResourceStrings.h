/*
 * Serves strings by id from a map that a test may change, cut to the size the caller gives.
 */
#pragma once
// The program's string table as the tests need it: the tape dialogs' filters.
// Installs itself while it lives.
#include <map>
#include <string>

#include "resources/ids.h"
#include "tape/ResourceStrings.h"

class FixedResourceStrings : public ResourceStrings {
public:
    FixedResourceStrings() { SetCurrentResourceStrings(this); }
    FixedResourceStrings(const FixedResourceStrings&) = delete;
    FixedResourceStrings& operator=(const FixedResourceStrings&) = delete;
    // Leaves no table installed instead of restoring an earlier one, so lifetimes must not
    // overlap.
    ~FixedResourceStrings() { SetCurrentResourceStrings(nullptr); }

    std::string Load(unsigned id, std::size_t size) override {
        const auto found = texts.find(id);
        std::string text = found == texts.end() ? std::string() : found->second;
        // The size counts the closing NUL, so 5 keeps four characters; 0 means no limit.
        if (size > 0 && text.size() > size - 1) text.resize(size - 1);
        return text;
    }

    std::map<unsigned, std::string> texts = {
        {IDS_OPEN_FILTER, "Pellix Tapes (*.px)|*.px|Text Files (*.txt)|*.txt|All Files (*.*)|*.*|"},
        {IDS_SAVE_FILTER, "Pellix Tape (.px)|*.px|"},
    };
};
