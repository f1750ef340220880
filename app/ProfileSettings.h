#pragma once
// The shell's Settings: the private profile file of the program (section
// AppName of ProfileFile, which Windows keeps in its own directory). The
// section is read whole at the first read, and every read is answered from
// that copy, which writes keep up to date: the file is opened once at
// start-up, not once a key. A section too large for the copy is read key by
// key.
#include "app/ProfileSection.h"
#include "base/Settings.h"

class ProfileSettings final : public Settings {
public:
    int ReadInt(const char* key, int defaultValue) override;
    std::string ReadString(const char* key, const char* defaultValue, std::size_t size) override;
    void WriteString(const char* key, const char* value) override;
    std::string WindowsDirectory() override;

private:
    // The copy of the section, read on first use; null when it did not fit.
    const ProfileSection* Section();

    ProfileSection section;
    bool sectionRead = false;
    bool sectionHeld = false;
};
