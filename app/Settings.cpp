#include "app/Settings.h"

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

Settings& CurrentSettings() { return *current; }

void SetCurrentSettings(Settings* settings) { current = settings ? settings : &defaults; }
