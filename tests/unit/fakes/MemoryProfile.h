#pragma once
// WIN.INI in memory: keys by section and key name (the names as given, so a
// test sees which spelling was used), every write logged in order, and a
// switch that makes writes fail.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "installer/ProfileStore.h"

class MemoryProfile : public ProfileStore {
public:
    struct Logged {
        std::string section, key, value;
    };

    std::string Read(const char* section, const char* key) override {
        const auto found = values.find({section, key});
        return found == values.end() ? std::string() : found->second;
    }
    bool Write(const char* section, const char* key, const char* value) override {
        writes.push_back({section, key, value});
        if (refuseWrites) return false;
        values[{section, key}] = value;
        return true;
    }

    std::map<std::pair<std::string, std::string>, std::string> values;
    std::vector<Logged> writes;
    bool refuseWrites = false;
};
