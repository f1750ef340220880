/*
 * Carries an installation from the filled-in dialog to the finished program group. HandleMessage
 * takes WM_INITDIALOG to InitControls, which stores the window handle the other methods use, and
 * OK to PerformInstall. There ReadDirectories fills source and destination and ChooseBuild settles
 * use32 before CopyFiles and CreateProgramGroup receive the whole object, so that order must hold.
 * The two FileSpec members link the start of the dialog to Cancel: movedSettings keeps a path only
 * when InitControls really moved a file.
 */
#include "installer/InstallDialog.h"

#include <cstring>

#include "framework/Subwindow.h"
#include "framework/UnicodeProfile.h"
#include "installer/CopyFiles.h"
#include "installer/InstallPaths.h"
#include "installer/ProgramGroup.h"
#include "installer/StartupLine.h"
#include "installer/VersionDialog.h"
#include "installer/WinIniProfile.h"
#include "resources/install_ids.h"

InstallDialog::InstallDialog(const char* programName, const char* programFile, int useLoadLine)
    : useLoadLine(useLoadLine), programFile(programFile), programName(programName) {}

LRESULT InstallDialog::HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        InitControls(dialog);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
    case IDOK:
        // A 0 also comes back when the user declines a question, such as creating the directory or
        // choosing a build, and the same message follows. The dialog stays open with its fields,
        // so OK can be pressed again.
        if (PerformInstall()) {
            EndDialog(handle, 1);
        } else {
            ShowMessage(handle, "Error encountered during installation.  Program not fully installed.",
                        programName.CStr(), NoticeStyle::IconWarning);
        }
        return 1;
    case IDCANCEL:
        // Without a replace flag the move fails rather than overwrite a settings file that has
        // meanwhile appeared at the old place. MOVEFILE_COPY_ALLOWED is needed because the two
        // directories may lie on different drives, where a plain rename fails.
        if (!movedSettings.path.Empty())
            MovePath(movedSettings.path.CStr(), previousSettings.path.CStr(), MOVEFILE_COPY_ALLOWED);
        EndDialog(handle, 0);
        return 1;
    case IDC_INST_HELP:
        ShowDialogHelp();
        return 1;
    default:
        return 0;
    }
}

void InstallDialog::ShowDialogHelp() {
    Dialog help;
    help.Run("HELP_DLG", handle);
}

void InstallDialog::InitControls(HWND dialog) {
    // Stored first, since the calls below and the later commands go through handle.
    handle = dialog;
    // The directories are read into buffers of PathBufferSize.
    for (int field : {IDC_INST_FROM, IDC_INST_TO})
        SendDlgItemMessageW(handle, field, EM_LIMITTEXT, PathCharacters, 0);
    SetDialogText(handle, IDC_INST_FROM, InstallerDirectory(InstallerPath()));
    const std::string path = InstalledPath(programName.CStr());
    // With no earlier installation, To and the autostart box are left as the dialog was created,
    // and no settings file is moved.
    if (path.empty()) return;

    SetDialogText(handle, IDC_INST_TO, path);
    WinIniProfile profile;
    CheckDlgButton(handle, IDC_INST_AUTOSTART,
                   IsOnStartupLine(profile, programFile.CStr(), useLoadLine) ? BST_CHECKED : BST_UNCHECKED);
    const std::string settings = std::string(programFile.CStr()) + ".ini";
    previousSettings.SetDirAndName(path.c_str(), settings.c_str());
    if (!FileExists(previousSettings.path.CStr())) return;
    movedSettings.SetDirAndName(WindowsDirectory().c_str(), settings.c_str());
    // Cancel moves back only a file that was moved: a settings file already
    // in the Windows directory stays where it is.
    if (!MovePath(previousSettings.path.CStr(), movedSettings.path.CStr(), MOVEFILE_COPY_ALLOWED))
        movedSettings.Clear();
}

int InstallDialog::PerformInstall() {
    if (!ReadDirectories() || !ChooseBuild()) return 0;

    Subwindow status;
    status.Create(handle, "MONITOR");
    // Painted at once, since copying starts before control returns to the message loop.
    UpdateWindow(status.handle);
    if (!CopyFiles(*this)) {
        ShowMessage(handle, "Could not copy program files!", programName.CStr(), NoticeStyle::IconWarning);
        return 0;
    }
    if (!ConfigureWindows()) return 0;

    SetDlgItemTextA(status.handle, IDC_MONITOR_TEXT, "Creating Program Group.");
    UpdateWindow(status.handle);
    // A missing group does not fail the install: the files and win.ini are already done, so the
    // user is given the path to run, for example C:\APPS\CALC\calc.exe for the destination
    // C:\APPS\CALC, and the result is still 1.
    if (!CreateProgramGroup(*this)) {
        const std::string program = JoinPath(destination, std::string(programFile.CStr()) + ".exe");
        ShowMessage(handle,
                    WithText("Could not connect to Program Manager in order to install new group.  Run this "
                             "program using the '%s' file.",
                             program),
                    "Information", NoticeStyle::IconInformation);
    }
    status.Destroy();
    ShowWindow(handle, SW_HIDE);
    return 1;
}

// The From and To directories: From must exist and differ from To (letter
// case counts); a missing To is made, one level, when the user agrees.
bool InstallDialog::ReadDirectories() {
    ReadField(IDC_INST_FROM, source);
    if (!DirectoryExists(source)) {
        ShowMessage(handle, WithText("Cannot access source directory: '%s'", source), nullptr,
                    NoticeStyle::IconWarning);
        return false;
    }
    // FullPath makes both directories absolute for the comparison below, so a relative To is
    // judged by the directory it names: "." with C:\SETUP as the current directory counts as
    // C:\SETUP.
    ReadField(IDC_INST_TO, destination);
    // The file system ignores letter case: a destination that names the
    // source in other letters would have each file copied onto itself.
    if (SameDirectory(FullPath(destination), FullPath(source))) {
        ShowMessage(handle, "Source and destination directory cannot be identical.", "Warning", NoticeStyle::Ok);
        return false;
    }
    if (DirectoryExists(destination)) return true;
    if (ShowMessage(handle, WithText("Destination directory does not exist (%s) -- Create it?", destination),
                    "Confirmation", NoticeStyle::IconQuestion | NoticeStyle::OkCancel) != NoticeAnswer::Ok) {
        return false;
    }
    // Only the last part of the path is created: C:\APPS\CALC fails when C:\APPS is missing.
    if (!MakeDirectory(destination)) {
        ShowMessage(handle, WithText("Could not create directory: '%s'", destination), nullptr,
                    NoticeStyle::IconWarning);
        return false;
    }
    return true;
}

// The field holds at most PathCharacters characters, which fit the buffer.
void InstallDialog::ReadField(int controlId, char (&field)[PathBufferSize]) {
    const std::string text = DialogText(handle, controlId);
    // PathBufferSize is 3 * 260 + 1 = 781, so 780 bytes of UTF-8 still fit with the terminator. A
    // longer text would leave the field empty, not cut to a path that names another directory.
    const std::size_t length = text.size() < PathBufferSize ? text.size() : 0;
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// Which build of the program to copy, asked while the 32-bit one is chosen.
bool InstallDialog::ChooseBuild() {
    // A 0 left by an earlier OK stands, so a second attempt does not ask again.
    if (!use32) return true;
    const std::string build16 = JoinPath(source, std::string(programFile.CStr()) + "._16");
    const bool has16 = FileExists(build16);
    use32 = FileExists(JoinPath(source, std::string(programFile.CStr()) + "._32")) ? 1 : 0;
    // With neither file present use32 is already 0 here, and the install goes on after the notice.
    if (!use32 && !has16) {
        ShowMessage(handle,
                    "Please note that both 16-bit (Windows) and 32-bit (Windows '95) versions of this program are "
                    "available from Vantor's Applications.",
                    "Information", NoticeStyle::Ok);
        return true;
    }
    VersionDialog version(&use32, has16);
    if (version.Run("WINVER_DLG", handle) == 1) return true;
    // Back to 1 when the dialog did not end with 1, because a 0 found at the top would make the
    // next OK skip the question.
    use32 = 1;
    return false;
}

// WIN.INI: the installation directory, and the program on or off the load= line.
bool InstallDialog::ConfigureWindows() {
    // InstalledPath reads this key to find an earlier installation, so it is written after the
    // files are copied; a failed copy never gets here.
    if (!UnicodeProfile::Write(programName.CStr(), "Path", destination, "win.ini")) {
        ShowMessage(handle, "Could not configure 'win.ini'.", nullptr, NoticeStyle::IconWarning);
        return false;
    }
    SetAutostart();
    return true;
}

void InstallDialog::SetAutostart() {
    WinIniProfile profile;
    const std::string entry = StartupEntry(destination, std::string(programFile.CStr()) + ".exe");
    // An entry with a blank is never written: the line would cut it at the blank.
    const bool blank = entry.find(' ') != std::string::npos;
    if (IsDlgButtonChecked(handle, IDC_INST_AUTOSTART) != BST_CHECKED) {
        if (!blank) RemoveFromStartupLine(profile, entry.c_str(), useLoadLine);
        return;
    }
    if (blank) {
        ShowMessage(handle,
                    WithText("'%s' cannot be started with Windows: the 'Load=' line of win.ini cannot hold a "
                             "name with blanks.",
                             entry),
                    "Warning", NoticeStyle::IconWarning);
        return;
    }
    // The bare name found without the full entry is taken to mean that the line starts a copy from
    // another directory. The notice does not stop the new entry from being added below.
    if (IsOnStartupLine(profile, programFile.CStr(), useLoadLine) &&
        !IsOnStartupLine(profile, entry.c_str(), useLoadLine)) {
        ShowMessage(handle, "A program with the same name is already in your win.ini 'Load=' line.", "Warning",
                    NoticeStyle::IconInformation);
    }
    // A full line costs the user the autostart alone: nothing is returned from here, so
    // ConfigureWindows still reports success.
    if (AddToStartupLine(profile, entry.c_str(), useLoadLine) == StartupEdit::TooLong) {
        ShowMessage(handle,
                    WithText("Your win.ini 'Load=' line is full, so '%s' was not added to it and will not start "
                             "with Windows.",
                             entry),
                    "Warning", NoticeStyle::IconWarning);
    }
}
