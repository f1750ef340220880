#include "framework/CommonDialogLibrary.h"

namespace {
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* name) : module(LoadLibraryA(name)) {}
    ~LoadedLibrary() {
        if (module) FreeLibrary(module);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    HMODULE module;
};
}  // namespace

FARPROC CommonDialogProcedure(const char* name) {
    static const LoadedLibrary library("comdlg32.dll");
    return library.module ? GetProcAddress(library.module, name) : nullptr;
}
