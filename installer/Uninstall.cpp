// More of InstallerMain (installer/InstallerMain.h), kept apart from InstallerMain.cpp for its length.
// InstallerMain::Uninstall: removes the installation that WIN.INI's "Path"
// names: the files of its packing list, the settings file, the autostart
// entry, the program's WIN.INI section and, when the user wants, the
// Program Manager group.
#include <cstdio>
#include <memory>
#include <vector>

#include "framework/FileSystem.h"
#include "framework/UnicodeProfile.h"
#include "installer/DdeClient.h"
#include "installer/InstallPaths.h"
#include "installer/InstallerMain.h"
#include "installer/InstallerShell.h"
#include "installer/PackingListReader.h"
#include "installer/ProgramGroup.h"
#include "installer/StartupLine.h"
#include "installer/UninstallFiles.h"
#include "installer/WinIniProfile.h"

namespace {
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void DeleteOrWarn(HWND owner, const std::string& path) {
    if (!RemoveFileAt(path)) {
        ShowMessage(owner, WithText("Could not delete file: '%s'", path), "Warning", NoticeStyle::IconWarning);
    }
}
}  // namespace

int InstallerMain::Uninstall() {
    const char* caption = programName.CStr();
    if (ShowMessage(handle, "Are you sure you want to delete this program from your system?", caption,
                    NoticeStyle::IconQuestion | NoticeStyle::YesNo | NoticeStyle::DefaultButton2) !=
        NoticeAnswer::Yes) {
        return 0;
    }
    const std::string path = InstalledPath(caption);
    if (path.empty()) {
        ShowMessage(handle,
                    "Cannot uninstall!  Only the person who installed this program can use the automatic "
                    "uninstall feature.",
                    caption, NoticeStyle::IconWarning);
        return 0;
    }
    const std::string list = JoinPath(path, "PACKING.LST");
    std::unique_ptr<std::FILE, CloseFile> stream(OpenFileStream(list.c_str(), "r"));
    if (!stream) {
        ShowMessage(handle,
                    WithText("Could not open list of files to delete (%s)!  Make sure win.ni contains correct "
                             "path for program.",
                             list),
                    nullptr, NoticeStyle::IconWarning);
        return 0;
    }
    // The whole list is read and closed first: it names itself.
    std::vector<PackingEntry> entries;
    PackingListReader reader(stream.get());
    for (PackingEntry entry; reader.Next(entry);) entries.push_back(entry);
    stream.reset();
    for (const PackingEntry& file : UninstallFiles(entries)) {
        if (file.kind == PackingEntry::Kind::Invalid) {
            ShowMessage(handle, InvalidEntryMessage(file), caption, NoticeStyle::IconWarning);
        } else {
            DeleteOrWarn(handle, JoinPath(path, file.name));
        }
    }

    DeleteOrWarn(handle, JoinPath(WindowsDirectory(), std::string(programFile.CStr()) + ".ini"));
    // Without ".exe" the text matches the entry the install wrote. An entry
    // with a blank was never written: it would be cut at the blank.
    const std::string entry = StartupEntry(path, programFile.CStr());
    WinIniProfile profile;
    if (entry.find(' ') == std::string::npos) RemoveFromStartupLine(profile, entry.c_str(), useLoadLine);
    UnicodeProfile::Write(caption, nullptr, nullptr, "win.ini");

    RemoveProgramGroup();
    ShowMessage(handle,
                WithText("This program has been removed from your system.  You may also wish to remove the "
                         "directory in which it was installed: '%s'.",
                         path),
                caption, NoticeStyle::IconInformation);
    return 1;
}

void InstallerMain::RemoveProgramGroup() {
    if (ShowMessage(handle, "Do you wish to remove the 'Vantor's Applications' group from Program Manager?",
                    "Question", NoticeStyle::IconQuestion | NoticeStyle::YesNo) != NoticeAnswer::Yes) {
        ShowMessage(handle, "Note that the application icons will no longer function.", programName.CStr(),
                    NoticeStyle::IconInformation);
        return;
    }
    if (!DeleteProgramGroup(handle)) {
        ShowMessage(handle, "Could not remove icons from Program Manager.  You may wish to do this manually.",
                    "Information", NoticeStyle::IconInformation);
    }
}
