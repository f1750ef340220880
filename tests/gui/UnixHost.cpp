/*
 * Lets a Windows test process run shell scripts on the Unix side and get their results through
 * files both sides can see. A Scratch keeps its folder under two names: file access goes through
 * the Windows one, while the scripts use the Unix one. Run writes its scripts there, launches the
 * shell, polls for the status file and only then reads the output.
 */
#include "tests/gui/UnixHost.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace unixhost {

namespace {
using ToUnix = char*(CDECL*)(const WCHAR*);

// Looked up at run time because only Wine's kernel32 has the export; elsewhere the result is null,
// which Available and UnixPath test for.
FARPROC WineExport(const char* name) { return GetProcAddress(GetModuleHandleA("kernel32.dll"), name); }

// The length -1 makes the API count the terminator too: "abc" gives 4 and is cut to 3. A failed
// conversion gives 0 and so an empty string.
std::wstring Wide(const std::string& text) {
    std::wstring wide(text.size() + 1, L'\0');
    const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], static_cast<int>(wide.size()));
    wide.resize(length > 0 ? length - 1 : 0);
    return wide;
}

bool Exists(const std::string& windowsPath) {
    return GetFileAttributesA(windowsPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Starts a native program; Wine gives no handle worth waiting on.
bool Launch(const std::string& commandLine) {
    // CreateProcess takes a writable command line, hence the terminated copy.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
}
}  // namespace

bool Available() { return WineExport("wine_get_unix_file_name") && Exists(WindowsPath("/bin/sh")); }

std::string WindowsPath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

std::string UnixPath(const std::string& windowsPath) {
    auto convert = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(WineExport("wine_get_unix_file_name")));
    if (!convert) return "";
    char* converted = convert(Wide(windowsPath).c_str());
    if (!converted) return "";
    std::string path = converted;
    // Wine allocates the result on the process heap, so it is copied first and then released
    // there.
    HeapFree(GetProcessHeap(), 0, converted);
    return path;
}

// Inside single quotes the shell treats only the quote itself specially, so it closes, adds an
// escaped quote and reopens: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

Scratch::Scratch() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "pellix-unix-" + std::to_string(GetCurrentProcessId()) + "-" +
                         std::to_string(GetTickCount());
    CreateDirectoryA(folder.c_str(), nullptr);
    windows_ = folder;
    unix_ = UnixPath(folder);
}

Scratch::~Scratch() {
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((Windows() + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // Skipping directories also passes over "." and "..". A real subfolder would make
            // RemoveDirectoryA fail and the folder stay.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA(Windows(found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(Windows().c_str());
}

std::string Scratch::Windows(const std::string& name) const {
    return windows_ + (name.empty() ? "" : "\\" + name);
}

// Binary mode keeps "\n" from becoming "\r\n", which the shell would misread. The stream closes on
// return, so a script is complete before it is launched.
std::string Scratch::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Windows(name), std::ios::binary);
    out << bytes;
    return unix_ + "/" + name;
}

std::string Scratch::Read(const std::string& name) const {
    std::ifstream in(Windows(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Scratch::Run(const std::string& script, DWORD timeoutMs) {
    // A new number for each run keeps an earlier status file from ending this wait.
    const std::string name = "run" + std::to_string(++runs_);
    // The status file appears whole (renamed into place) once the script is done.
    Write(name + ".sh", "cd " + Quote(unix_) + " || exit 1\n" + script + "\n");
    // The wrapper runs the script in a shell of its own, so an "exit 3" in it ends only that shell
    // and the wrapper still records 3.
    const std::string status = unix_ + "/" + name + ".status";
    Write(name + ".wrap", "/bin/sh " + Quote(unix_ + "/" + name + ".sh") + " >" + Quote(unix_ + "/" + name + ".out") +
                              " 2>&1 </dev/null\necho $? >" + Quote(status + ".tmp") + "\nmv " +
                              Quote(status + ".tmp") + " " + Quote(status) + "\n");
    if (!Launch("/bin/sh \"" + unix_ + "/" + name + ".wrap\"")) return -1;
    const DWORD start = GetTickCount();
    while (!Exists(Windows(name + ".status"))) {
        // Unsigned subtraction stays right when the tick count wraps. A timeout leaves the script
        // running and output_ unchanged.
        if (GetTickCount() - start > timeoutMs) return -1;
        Sleep(50);
    }
    output_ = Read(name + ".out");
    return std::atoi(Read(name + ".status").c_str());
}

}  // namespace unixhost
