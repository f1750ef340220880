#include "framework/FileDialogs.h"

#include <cstring>

namespace {
class PortableFileDialogs final : public FileDialogs {
public:
    bool FileTitle(const char* name, char* title, unsigned titleSize) override {
        if (!name || !*name || std::strpbrk(name, "*?\"<>|")) return false;
        const char* start = name;
        for (const char* c = name; *c; ++c) {
            if (*c == '\\' || *c == '/' || *c == ':') start = c + 1;
        }
        // For "C:\tape\sum.tap" the title is "sum.tap", 7 characters, so titleSize must be at
        // least 8 to leave room for the NUL.
        const std::size_t length = std::strlen(start);
        if (length == 0 || length >= titleSize) return false;
        std::memcpy(title, start, length + 1);
        return true;
    }
    bool ChooseOpen(FileDialogRequest&) override { return false; }
    bool ChooseSave(FileDialogRequest&) override { return false; }
};

PortableFileDialogs portable;
FileDialogs* current = &portable;
}  // namespace

FileDialogs& CurrentFileDialogs() { return *current; }

// Only the pointer is kept, so the object must outlive its use here.
void SetCurrentFileDialogs(FileDialogs* dialogs) { current = dialogs ? dialogs : &portable; }
