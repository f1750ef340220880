#pragma once
// What keeping a recovery file needs from the system: the folder for this
// user's files, a lock that tells running copies of the program apart, and a
// move that replaces a file in one step. The shell answers with the local
// application-data folder, named mutexes and MoveFileEx; unit tests with a
// temporary folder and a set of names.
#include <string>

class RecoveryHost {
public:
    // The folder, ending in a separator, that holds this user's recovery
    // files (made when missing); empty when the system offers none.
    virtual std::string Folder() = 0;
    // Takes the lock `name` until the program ends; false when a running
    // copy of the program holds it already (or it cannot be made).
    virtual bool Lock(const std::string& name) = 0;
    // Puts the file `from` in the place of `to`, replacing any file there, so
    // that `to` is always either the old file or the whole new one. False
    // when it could not; both files are then as they were.
    virtual bool MoveReplacing(const std::string& from, const std::string& to) = 0;

protected:
    ~RecoveryHost() = default;
};
