#pragma once
// The Linux machine the tests run on under Wine: its files and programs.
// Wine starts native programs through CreateProcess but hands back no exit
// status and does not wait for them, so each command runs as a shell script
// that writes its status into a file when it is done, and the test waits for
// that file. Outside Wine none of this exists (Available() is false).
#include "tests/gui/Harness.h"

#include <string>

namespace unixhost {

// True when running under Wine, with /bin/sh reachable.
bool Available();

// The Windows name of a Unix path (drive Z: is the Unix root).
std::string WindowsPath(const std::string& unixPath);
// The Unix name of a Windows path; "" when Wine has none for it.
std::string UnixPath(const std::string& windowsPath);

// A folder of the test's own in the temporary folder, removed with the object
// (it holds files only); scripts, their output and the test's input files go
// there.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::string& Unix() const { return unix_; }
    std::string Windows(const std::string& name = "") const;
    // Writes `bytes` into the file `name` of the folder; returns its Unix path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

    // Runs `script` with /bin/sh in this folder (its working directory) and
    // waits up to timeoutMs for it to end. Returns its exit status, or -1 when
    // it did not end in time.
    int Run(const std::string& script, DWORD timeoutMs = harness::Patience);
    // What the last script that ended wrote to its standard output and error.
    const std::string& Output() const { return output_; }

private:
    std::string windows_;
    std::string unix_;
    int runs_ = 0;
    std::string output_;
};

// Quotes `text` for the shell.
std::string Quote(const std::string& text);

}  // namespace unixhost
