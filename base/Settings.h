#pragma once
// The program's settings profile: the keys of its own section (AppName) in
// its settings file (ProfileFile). The shell answers with
// GetPrivateProfileInt/GetPrivateProfileString/WritePrivateProfileString;
// unit tests answer with a recording fake.
#include <cstddef>
#include <string>

class Settings {
public:
    // GetPrivateProfileInt: the key's value, or defaultValue when it is absent.
    virtual int ReadInt(const char* key, int defaultValue) = 0;
    // GetPrivateProfileString into a buffer of `size` bytes: the key's text cut
    // to size - 1 characters, or defaultValue when it is absent.
    virtual std::string ReadString(const char* key, const char* defaultValue, std::size_t size) = 0;
    // WritePrivateProfileString: stores `value` under `key`.
    virtual void WriteString(const char* key, const char* value) = 0;
    // Stores `value` as "%d" under `key` (through WriteString).
    void WriteInt(const char* key, int value);
    // GetWindowsDirectory: the directory that holds the settings files.
    virtual std::string WindowsDirectory() = 0;

protected:
    ~Settings() = default;
};

// The settings the program reads and writes; installed by the program's entry
// point (or a test fixture). Until then reads give their defaults and writes
// are dropped.
Settings& CurrentSettings();
void SetCurrentSettings(Settings* settings);
