#pragma once
// The shell's Settings: the private profile file of the program (section
// AppName of ProfileFile, which Windows keeps in its own directory).
#include "app/Settings.h"

class ProfileSettings final : public Settings {
public:
    int ReadInt(const char* key, int defaultValue) override;
    std::string ReadString(const char* key, const char* defaultValue, std::size_t size) override;
    void WriteString(const char* key, const char* value) override;
    std::string WindowsDirectory() override;
};
