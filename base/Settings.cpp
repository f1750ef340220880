#include "base/Settings.h"

#include <cstdio>

namespace {
// Before the program installs its settings, reads give their defaults and
// writes go nowhere, so nothing constructed early can fail on them.
class DefaultSettings final : public Settings {
public:
    int ReadInt(const char*, int defaultValue) override { return defaultValue; }
    std::string ReadString(const char*, const char* defaultValue, std::size_t) override {
        return defaultValue ? defaultValue : "";
    }
    void WriteString(const char*, const char*) override {}
    std::string WindowsDirectory() override { return std::string(); }
};

DefaultSettings defaults;
Settings* current = &defaults;
}  // namespace

void Settings::WriteInt(const char* key, int value) {
    char text[12];
    std::snprintf(text, sizeof text, "%d", value);
    WriteString(key, text);
}

Settings& CurrentSettings() { return *current; }

void SetCurrentSettings(Settings* settings) { current = settings ? settings : &defaults; }
