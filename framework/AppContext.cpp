/*
 * Defines the shared context values and derives the names that depend on the executable's path.
 * SetModulePath has to run before HelpFile, which joins the directory and help name it sets.
 */
#include "framework/AppContext.h"

#include <cstring>

ModuleHandle AppContext::instance = nullptr;
ModuleHandle AppContext::previousInstance = nullptr;
std::uint16_t AppContext::baseUnitX = 0;
std::uint16_t AppContext::baseUnitY = 0;
std::uint16_t AppContext::referenceUnitX = 0;
std::uint16_t AppContext::referenceUnitY = 0;
int AppContext::unitsDpi = 0;
SimpleString AppContext::ModuleDirectory;
SimpleString AppContext::ModuleName;
SimpleString AppContext::AppName;
SimpleString AppContext::AppTitle;
SimpleString AppContext::FileExtension;
SimpleString AppContext::ProfileFile;
SimpleString AppContext::HelpName;

void AppContext::SetModulePath(const char* modulePath) {
    const char* slash = std::strrchr(modulePath, '\\');
    const char* name = slash ? slash + 1 : modulePath;
    // Only the file name is searched, so a dot in a folder name does not cut it. C:\APP\CALC.EXE
    // gives a directory of 7 characters and the name CALC; without a backslash the directory is
    // empty.
    const char* dot = std::strrchr(name, '.');
    ModuleDirectory.Assign(modulePath, static_cast<std::size_t>(name - modulePath));
    ModuleName.Assign(name, dot ? static_cast<std::size_t>(dot - name) : std::strlen(name));
    // This resets HelpName, so a program using another help name must set it after this call.
    HelpName = ModuleName;
    ProfileFile = ModuleName;
    ProfileFile.Append(".ini");
}

SimpleString AppContext::HelpFile() {
    SimpleString file = ModuleDirectory;
    file.Append(HelpName.CStr());
    file.Append(".chm");
    return file;
}
