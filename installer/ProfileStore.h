#pragma once
// What the installer's core needs of WIN.INI: read one key's whole value and
// write one key. The shell answers with GetProfileString/WriteProfileString;
// unit tests answer with an in-memory fake.
#include <string>

class ProfileStore {
public:
    // The value of `key` in `section`, whole (however long), or "" when the
    // key is absent.
    virtual std::string Read(const char* section, const char* key) = 0;
    // Stores `value` under `key` in `section`; false when the write failed.
    virtual bool Write(const char* section, const char* key, const char* value) = 0;

protected:
    ~ProfileStore() = default;
};
