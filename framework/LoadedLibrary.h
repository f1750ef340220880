#pragma once
// A library loaded at run time for as long as the object lives, so that a
// program starts (and starts fast) without libraries it needs only for some
// of its commands.
#include "framework/Win32.h"

class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* name) : module(LoadLibraryA(name)) {}
    ~LoadedLibrary() {
        if (module) FreeLibrary(module);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // The procedure `name`, typed; null when the library or the procedure is
    // missing.
    template <typename Function>
    Function Procedure(const char* name) const {
        if (!module) return nullptr;
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }

private:
    HMODULE module;
};
