#include "framework/RecoverySlot.h"

#include <algorithm>

namespace {
// A lock's name may not hold a backslash, and the system takes at most 260
// characters; the end of a long path tells files apart best.
constexpr std::size_t LongestLockName = 240;

std::string Base(const std::string& folder, int copy) {
    return folder + (copy == 1 ? std::string("recovery") : "recovery-" + std::to_string(copy));
}

std::string LockName(std::string file) {
    std::replace(file.begin(), file.end(), '\\', '/');
    const std::string prefix = "Pellix recovery ";
    const std::size_t room = LongestLockName - prefix.size();
    if (file.size() > room) file.erase(0, file.size() - room);
    return prefix + file;
}
}  // namespace

RecoverySlot::RecoverySlot(const std::string& folder, int copy)
    : file(Base(folder, copy) + ".tap"),
      temporary(Base(folder, copy) + ".tmp"),
      damaged(Base(folder, copy) + ".bad"),
      kept(Base(folder, copy) + ".kept"),
      lock(LockName(file)) {}
