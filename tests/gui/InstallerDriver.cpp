/*
 * Works the installer from outside its process and reads back what an installation left on the
 * system. Dialogs are found by polling the process's visible dialog windows, and those in `kept_`
 * are passed over so that only something new counts as the next one. Start has to succeed first,
 * as it sets `main_` and `kept_`, which the other steps use. SubmitInstall opens, fills and
 * confirms the install dialog; Install goes on from there through the version dialog, the notes
 * and the closing question, and stops at the first step that fails. Messages to controls carry a
 * time-out, so a hung installer fails a test instead of blocking it.
 */
#include "tests/gui/InstallerDriver.h"

#include "framework/WideText.h"
#include "resources/install_ids.h"

#include <shlobj.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <thread>

namespace installer_test {

namespace {

// This caption is shared by the install dialog and the demonstration question, and the next one by
// the main and version dialogs. A caption alone therefore does not identify a dialog, and the code
// below also looks for a control.
constexpr char InstallCaption[] = "Install Vantor's Pellix";
constexpr char InstallerCaption[] = "Vantor's Pellix Installation";

// `folder` must not be empty, as its last character is read. "A:\" and "X" give "A:\X", and
// "C:\Pellix" and "X" give "C:\Pellix\X".
std::string Joined(const std::string& folder, const std::string& name) {
    return folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

std::string Describe(const harness::BoxInfo& box) {
    std::string buttons;
    for (const std::string& button : box.buttons) buttons += " [" + button + "]";
    return "caption \"" + box.caption + "\", text \"" + box.text + "\", icon \"" + box.icon + "\"," + buttons;
}

// `text` is UTF-8, and reaches the control as UTF-16.
void SetText(HWND control, const std::string& text) {
    DWORD_PTR result = 0;
    std::wstring wide;
    ToWide(text.c_str(), wide);
    // The system copies the text of WM_SETTEXT into the other process, so a pointer from this one
    // will do.
    SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), SMTO_NORMAL,
                        harness::Patience, &result);
}

// A time-out gives 0, which a caller asking BM_GETCHECK reads as unchecked.
LRESULT SendTo(HWND control, UINT message) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(control, message, 0, 0, SMTO_NORMAL, harness::Patience, &result);
    return static_cast<LRESULT>(result);
}

// Waits until a dialog that was answered has gone from the screen.
bool WaitGone(HWND dialog) {
    // Hidden counts as gone as well as destroyed, since a program may hide a dialog before it
    // destroys it.
    return harness::WaitUntil([dialog] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
}

}  // namespace

// Paths are UTF-8; the system is asked in UTF-16.
std::wstring Wide(const std::string& path) {
    std::wstring wide;
    ToWide(path.c_str(), wide);
    return wide;
}

// True for folders as well as files.
bool Exists(const std::string& path) { return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

// Names of subfolders are included, without a mark to tell them from files; RemoveTree asks for
// the attributes itself.
std::vector<std::string> FolderFiles(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(Wide(Joined(folder, "*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = FromWide(found.cFileName);
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // The order of a search depends on the file system. Sorting by bytes makes lists comparable,
    // with capitals first: "PACKING.LST" comes before "pellix.exe".
    std::sort(names.begin(), names.end());
    return names;
}

// Works from the bottom up, because RemoveDirectoryW takes only an empty folder. FolderFiles has
// closed its search before anything is deleted. For a missing folder the list is empty and the
// last call does nothing.
void RemoveTree(const std::string& folder) {
    for (const std::string& name : FolderFiles(folder)) {
        const std::string path = Joined(folder, name);
        if (GetFileAttributesW(Wide(path).c_str()) & FILE_ATTRIBUTE_DIRECTORY) {
            RemoveTree(path);
        } else {
            // DeleteFileW refuses a read-only file, and CopyFileA carries that attribute over from
            // the disk.
            SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(Wide(path).c_str());
        }
    }
    RemoveDirectoryW(Wide(folder).c_str());
}

void CopyDisk(const std::string& folder, const std::string& packingList) {
    // Without this, files of an earlier copy that the disk lacks would stay in the folder.
    RemoveTree(folder);
    CreateDirectoryA(folder.c_str(), nullptr);
    for (const std::string& name : FolderFiles("A:\\"))
        CopyFileA(Joined("A:\\", name).c_str(), Joined(folder, name).c_str(), FALSE);
    // Comes after the copying, or the disk's own list would overwrite the given one.
    if (!packingList.empty()) WriteFile(Joined(folder, "PACKING.LST"), packingList);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps line ends as given; in text mode "\r\n" would be written as "\r\r\n". The
    // file is closed on return, so the next step can read it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The path must exist; for a missing one the buffer stays empty and the result is "".
std::string ShortPath(const std::string& path) {
    wchar_t shortPath[MAX_PATH] = L"";
    GetShortPathNameW(Wide(path).c_str(), shortPath, MAX_PATH);
    return FromWide(shortPath);
}

std::string WinIni(const char* section, const char* key) {
    // Holds 599 characters and the terminator; a longer value is cut. A missing key and an empty
    // one both give "".
    wchar_t value[600] = L"";
    GetProfileStringW(Wide(section).c_str(), Wide(key).c_str(), L"", value, 600);
    return FromWide(value);
}

std::string SettingsFile() { return harness::WindowsDirectory() + "\\pellix.ini"; }

std::string Setting(const char* key) {
    char value[64] = "";
    GetPrivateProfileStringA("Pellix", key, "", value, sizeof value, SettingsFile().c_str());
    return value;
}

std::string GroupFolder() {
    wchar_t programs[MAX_PATH] = L"";
    // This is the current user's Programs folder, not the one shared by all users.
    SHGetFolderPathW(nullptr, CSIDL_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, programs);
    return Joined(FromWide(programs), Group);
}

std::string LinkTarget(const std::string& linkPath) {
    std::string target;
    if (!Exists(linkPath)) return target;
    // Shell links are apartment objects: they are read on a thread of their
    // own, whose hidden COM window goes with it.
    std::thread reader([&] {
        // A failed CoInitialize must not be paired with CoUninitialize, so the thread leaves here
        // and `target` stays empty.
        if (FAILED(CoInitialize(nullptr))) return;
        IShellLinkW* link = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(&link)))) {
            IPersistFile* file = nullptr;
            if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
                wchar_t path[MAX_PATH] = L"";
                if (SUCCEEDED(file->Load(Wide(linkPath).c_str(), STGM_READ)) &&
                    SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH)))
                    target = FromWide(path);
                // Both interfaces are released before CoUninitialize, after which they could no
                // longer be called.
                file->Release();
            }
            link->Release();
        }
        CoUninitialize();
    });
    // The thread writes `target` by reference, so it must have ended before the string is
    // returned.
    reader.join();
    return target;
}

void ResetSystem() {
    // A null key drops the whole section, while a null value on the next line drops only load= and
    // leaves the rest of its section.
    WriteProfileStringA("Pellix", nullptr, nullptr);
    WriteProfileStringA("windows", "load", nullptr);
    WriteProfileStringA(nullptr, nullptr, nullptr);  // to the file now
    for (const char* folder : {DefaultDestination, BlankDestination, DiskCopy}) RemoveTree(folder);
    harness::RemoveFile(SettingsFile());
    harness::RemoveFile(harness::WindowsDirectory() + "\\pxuser.ini");
    RemoveTree(GroupFolder());
    // The desktop shell opens a folder window on a group it makes; it would
    // stay over the desktop for every later test.
    while (HWND folder = FindWindowA(nullptr, "Vantor's Applications")) {
        PostMessageA(folder, WM_CLOSE, 0, 0);
        // Gives up on a window that will not close; otherwise FindWindowA would find it again and
        // the loop would never end.
        if (!harness::WaitUntil([folder] { return !IsWindow(folder); })) break;
    }
}

bool Installer::Start(const std::string& exePath) {
    if (!program_.Start(exePath)) return false;
    // The unsigned difference taken below stays right when the tick count wraps: from 0xFFFFFFF0
    // to 0x10 is 0x20, or 32 ms.
    const DWORD start = GetTickCount();
    do {
        for (HWND window : harness::WindowsOfProcess(program_.Id(), "#32770")) {
            if (IsWindowVisible(window) && harness::WindowText(window) == InstallerCaption) {
                main_ = window;
                // Replaces the whole set, so handles from an earlier start are dropped.
                kept_ = {main_};
                return true;
            }
        }
        harness::Pause(50);
    } while (GetTickCount() - start < harness::Patience);
    return false;
}

// The main dialog is closed through its IDCANCEL button, and an exit code other than 0 counts as
// failure too.
bool Installer::Exit() {
    if (!main_) return false;
    Click(main_, IDCANCEL);
    return program_.WaitForExit(harness::Patience) && program_.ExitCode() == 0;
}

void Installer::Click(HWND dialog, int controlId) const {
    // The buttons are enabled once the command before has been handled
    // through, after its last box went.
    harness::Sync(dialog);
    HWND button = GetDlgItem(dialog, controlId);
    if (!button || !IsWindowEnabled(button)) {
        ADD_FAILURE() << "button " << controlId << " of \"" << harness::WindowText(dialog) << "\" is "
                      << (button ? "disabled" : "missing");
        return;
    }
    harness::PressButton(dialog, controlId);
}

// When Click refuses the button, the dialog stays open, so the wait runs out and the result is
// false.
bool Installer::Answer(HWND dialog, int controlId) const {
    Click(dialog, controlId);
    return WaitGone(dialog);
}

HWND Installer::OpenInstallDialog() {
    Click(main_, IDC_MAIN_INSTALL);
    HWND dialog = NextDialog();
    if (!dialog || harness::WindowText(dialog) != InstallCaption || !GetDlgItem(dialog, IDC_INST_FROM)) {
        ADD_FAILURE() << "no install dialog";
        return nullptr;
    }
    // The install dialog stays open under the boxes that follow; unless it is kept here,
    // NextDialog would return it again.
    kept_.insert(dialog);
    return dialog;
}

void Installer::Fill(HWND dialog, const Choice& choice) const {
    SetText(GetDlgItem(dialog, IDC_INST_FROM), choice.from);
    SetText(GetDlgItem(dialog, IDC_INST_TO), choice.to);
    // The syntax in a Choice is itself the id of the control to click.
    SendTo(GetDlgItem(dialog, choice.syntax), BM_CLICK);
    HWND autostart = GetDlgItem(dialog, IDC_INST_AUTOSTART);
    // A click toggles the box, so it is sent only when the state differs from the wanted one. With
    // the box checked and `autostart` false, one click clears it.
    if ((SendTo(autostart, BM_GETCHECK) == BST_CHECKED) != choice.autostart) SendTo(autostart, BM_CLICK);
}

void Installer::NoteMonitor(HWND window) {
    const std::string text = harness::ControlText(window, IDC_MONITOR_TEXT);
    // The status window is polled again and again, so each distinct text is noted and photographed
    // once.
    if (text.empty() || monitorTexts_.count(text)) return;
    monitorTexts_.insert(text);
    // Only letters go into the picture's name, in lower case: "Copying 2 files" would give
    // "install-monitor-copyingfiles".
    std::string name = "install-monitor-";
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    harness::Screenshot(name);
}

HWND Installer::NextDialog(HWND besides, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        for (HWND window : harness::WindowsOfProcess(program_.Id(), "#32770")) {
            if (!IsWindowVisible(window) || kept_.count(window) || window == besides) continue;
            // The status window may go while it is looked at, and then reads
            // without a caption, which no box of the installer lacks (one
            // given none shows the system's): it is passed over, and what is
            // left is looked at again.
            harness::Sync(window);
            const std::string caption = harness::WindowText(window);
            if (!IsWindow(window) || !IsWindowVisible(window) || caption.empty()) continue;
            if (caption == "STATUS") {
                NoteMonitor(window);
                continue;
            }
            return window;
        }
        harness::Pause(50);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

// A box that differs is still answered, so that it does not stay open and block the installer. The
// mismatch is recorded as a failure and makes the result false.
bool Installer::Expect(const Box& expected, int answer, DWORD timeoutMs) {
    HWND box = NextDialog(nullptr, timeoutMs);
    if (!box) {
        ADD_FAILURE() << "no message box \"" << expected.text << "\"";
        return false;
    }
    // Has to be read before the button is pressed, as the box is gone afterwards.
    const harness::BoxInfo shown = harness::ReadBox(box);
    const bool same = shown.caption == expected.caption && shown.text == expected.text &&
                      shown.icon == expected.icon && shown.buttons == expected.buttons;
    EXPECT_TRUE(same) << "expected caption \"" << expected.caption << "\", text \"" << expected.text
                      << "\", icon \"" << expected.icon << "\"\n  shown    " << Describe(shown);
    harness::PressButton(box, answer);
    // WaitGone stands first so that the wait takes place even when the contents differed.
    return WaitGone(box) && same;
}

bool Installer::AcceptVersion(int answer) {
    HWND dialog = NextDialog();
    if (!dialog || !GetDlgItem(dialog, IDC_WINVER_32)) {
        ADD_FAILURE() << "no version dialog"
                      << (dialog ? ", but " + Describe(harness::ReadBox(dialog)) : std::string());
        // Something else came up; it is cancelled so that it does not stay in the way.
        if (dialog) harness::PressButton(dialog, IDCANCEL);
        return false;
    }
    EXPECT_EQ(harness::WindowText(dialog), InstallerCaption);
    HWND only16 = GetDlgItem(dialog, IDC_WINVER_16), build32 = GetDlgItem(dialog, IDC_WINVER_32);
    EXPECT_TRUE(IsWindowEnabled(build32)) << "this Wine has a system32 folder";
    // A wrong preselection fails the test but does not change the return value, which depends on
    // the dialog closing.
    EXPECT_EQ(SendTo(build32, BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(SendTo(only16, BM_GETCHECK), BST_UNCHECKED);
    return Answer(dialog, answer);
}

namespace {
const Box DemonstrationQuestion{InstallCaption, "Program installed.  Would you like to see a demonstration?",
                                "information", YesNoButtons};
}  // namespace

bool Installer::DeclineDemonstration() { return Expect(DemonstrationQuestion, IDNO); }

bool Installer::AcceptDemonstration() { return Expect(DemonstrationQuestion, IDYES); }

HWND Installer::SubmitInstall(const Choice& choice) {
    HWND dialog = OpenInstallDialog();
    if (!dialog) return nullptr;
    Fill(dialog, choice);
    // Looked up before OK is clicked, because the installer may create the folder after that. Only
    // a missing folder brings the confirmation.
    const bool create = !Exists(choice.to);
    Click(dialog, IDOK);
    if (create && !Expect({"Confirmation", "Destination directory does not exist (" + choice.to + ") -- Create it?",
                           "question", OkCancelButtons},
                          IDOK))
        return nullptr;
    return dialog;
}

bool Installer::Install(const Choice& choice, const std::vector<Box>& notes) {
    HWND dialog = SubmitInstall(choice);
    if (!dialog || !AcceptVersion()) return false;
    // The notes must appear in the order given. An extra box is not skipped: it fails the next
    // step, which expects something else.
    for (const Box& note : notes)
        if (!Expect(note, IDOK)) return false;
    return DeclineDemonstration() && WaitGone(dialog);
}

// Returns with the box that follows still open; the caller takes it with Expect.
bool Installer::StartUninstall() {
    Click(main_, IDC_MAIN_UNINSTALL);
    return Expect({"Pellix", "Are you sure you want to delete this program from your system?", "question",
                   YesNoButtons},
                  IDYES);
}

}  // namespace installer_test
