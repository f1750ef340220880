#pragma once
// The shell's ProfileStore: WIN.INI through GetProfileString and WriteProfileString.
#include "installer/ProfileStore.h"

class WinIniProfile final : public ProfileStore {
public:
    std::string Read(const char* section, const char* key) override;
    bool Write(const char* section, const char* key, const char* value) override;
};
