/*
 * A value the tested code writes is found by its later reads, because writes and a test's prepared
 * entries share one map.
 */
#pragma once
// A settings profile in memory: reads answer from `values` (or the default),
// writes store there and are logged in order. Installs itself while it lives.
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Settings.h"

class RecordingSettings : public Settings {
public:
    RecordingSettings() { SetCurrentSettings(this); }
    RecordingSettings(const RecordingSettings&) = delete;
    RecordingSettings& operator=(const RecordingSettings&) = delete;
    // Leaves no settings installed rather than the previous ones, so two instances must not
    // overlap.
    ~RecordingSettings() { SetCurrentSettings(nullptr); }

    int ReadInt(const char* key, int defaultValue) override {
        const auto found = values.find(key);
        // The default covers only a missing key; stored text without a leading number reads as 0,
        // and "12ab" as 12.
        return found == values.end() ? defaultValue : std::atoi(found->second.c_str());
    }
    std::string ReadString(const char* key, const char* defaultValue, std::size_t size) override {
        const auto found = values.find(key);
        std::string text = found == values.end() ? std::string(defaultValue ? defaultValue : "") : found->second;
        // `size` counts a terminating null, so size 4 cuts "abcdef" to "abc"; 0 means no cut, as
        // size - 1 would wrap.
        if (size > 0 && text.size() > size - 1) text.resize(size - 1);
        return text;
    }
    void WriteString(const char* key, const char* value) override {
        values[key] = value;
        writes.emplace_back(key, value);
    }
    std::string WindowsDirectory() override { return windowsDirectory; }

    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, std::string>> writes;
    std::string windowsDirectory = "C:\\WINDOWS";
};
