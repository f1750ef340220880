#pragma once
// The calculator's recovery files as the tests read them: opened so that the
// calculator can replace them while they are read (as a reader that shares
// deletion allows), so that polling them never gets in its way.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "framework/WideText.h"
#include "tape/RecoveryImage.h"
#include "tests/gui/Harness.h"

namespace recovery_test {

// The file `name` in the calculator's recovery folder.
inline std::string RecoveryFile(const char* name = "recovery.tap") { return harness::RecoveryFolder() + name; }

// Reads a whole recovery file; false while there is none or it is not whole.
inline bool ReadKept(const std::string& path, RecoveredTape& out) {
    std::wstring name;
    if (!ToWide(path.c_str(), name)) return false;
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        return false;
    }
    std::FILE* in = _fdopen(descriptor, "rb");
    if (!in) {
        _close(descriptor);
        return false;
    }
    const bool read = RecoveryImage::Read(in, out);
    std::fclose(in);
    return read;
}

}  // namespace recovery_test
