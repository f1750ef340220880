/*
 * Passes profile entries between UTF-8 callers and the system's W functions. Each argument goes
 * through WideArgument first, and one that is not valid UTF-8 ends the call before the system is
 * asked for anything. Read then needs a single system call, while Write tests section, key and
 * value against the code page and has MakeUnicode convert the file when one of them does not fit.
 * That conversion has to come before the write, because the system stores an entry in the encoding
 * the file already has.
 */
#include "framework/UnicodeProfile.h"

#include <vector>

#include "framework/Win32.h"
#include "framework/WideText.h"

namespace {
// A null text stays null for the W function.
struct WideArgument {
    // Conversion gives the same empty `wide` for a null text and for "", so `present` keeps them
    // apart. The conversion stands in the body because `wide` is declared last and does not exist
    // yet while `valid` is being initialized.
    explicit WideArgument(const char* text) : present(text != nullptr) { valid = ToWide(text, wide); }
    const wchar_t* Get() const { return present ? wide.c_str() : nullptr; }
    bool present;
    bool valid;
    std::wstring wide;
};

// The profile file's full name: a bare name lives in the Windows directory.
std::wstring FullName(const std::wstring& file) {
    // "C:\app\my.ini" is returned unchanged, while "win.ini" becomes, say, "C:\Windows\win.ini".
    // CreateFileW would look for a bare name in the current directory, not where the profile
    // functions look.
    if (file.find_first_of(L"\\/:") != std::wstring::npos) return file;
    wchar_t directory[MAX_PATH + 1] = L"";
    GetWindowsDirectoryW(directory, MAX_PATH);
    std::wstring full = directory;
    if (!full.empty() && full.back() != L'\\') full += L'\\';
    return full + file;
}

std::vector<char> ReadBytes(const std::wstring& name) {
    std::vector<char> bytes;
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    const DWORD size = GetFileSize(file, nullptr);
    DWORD read = 0;
    if (size != INVALID_FILE_SIZE && size > 0) {
        bytes.resize(size);
        if (!ReadFile(file, bytes.data(), size, &read, nullptr)) read = 0;
        bytes.resize(read);
    }
    CloseHandle(file);
    return bytes;
}

bool HasByteOrderMark(const std::vector<char>& bytes) {
    // Plain char may be signed, in which case 0xFF would compare as -1 and no mark would match.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF)))
        return true;
    return bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF;
}

// Rewrites a code-page profile file as UTF-16 with its mark; the new file
// replaces the old one in one step, so a failure leaves the old one whole.
bool MakeUnicode(const std::wstring& file) {
    const std::wstring name = FullName(file);
    // The system may hold the file's contents in memory: it writes them out first.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
    const std::vector<char> bytes = ReadBytes(name);
    if (HasByteOrderMark(bytes)) return true;
    std::wstring text(1, L'\xFEFF');
    if (!bytes.empty()) {
        const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
        if (length <= 0) return false;
        // Unit 0 keeps the mark and the text starts at unit 1: 10 bytes of a single-byte code page
        // make 11 units, 22 bytes on disk.
        text.resize(1 + length);
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), &text[1], length);
    }
    // The new file lies beside the old one, so the move is a rename within one directory.
    const std::wstring written = name + L".new";
    HANDLE out = CreateFileW(written.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) return false;
    const DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    DWORD done = 0;
    // A short write counts as a failure too, as a truncated file must not replace the whole one.
    const bool whole = WriteFile(out, text.data(), size, &done, nullptr) && done == size;
    // The file was opened without sharing, so it must be closed before it can be moved or deleted.
    CloseHandle(out);
    if (whole && MoveFileExW(written.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DeleteFileW(written.c_str());
    return false;
}
}  // namespace

namespace UnicodeProfile {
std::string Read(const char* section, const char* key, const char* defaultValue, const char* file, std::size_t size) {
    // A null default is read as "", but a null section or key stays null, which asks the system
    // for a list of names.
    const WideArgument wideSection(section), wideKey(key), wideDefault(defaultValue ? defaultValue : ""),
        wideFile(file);
    if (size == 0 || !wideSection.valid || !wideKey.valid || !wideDefault.valid || !wideFile.valid)
        return std::string();
    std::vector<wchar_t> buffer(size, L'\0');
    const DWORD length = GetPrivateProfileStringW(wideSection.Get(), wideKey.Get(), wideDefault.Get(), buffer.data(),
                                                  static_cast<DWORD>(size), wideFile.Get());
    // The length is passed on because a list of names has NULs between its entries, where a search
    // for the end would stop.
    return FromWide(buffer.data(), length);
}

bool Write(const char* section, const char* key, const char* value, const char* file) {
    const WideArgument wideSection(section), wideKey(key), wideValue(value), wideFile(file);
    if (!wideSection.valid || !wideKey.valid || !wideValue.valid || !wideFile.valid) return false;
    // A null key or value has an empty `wide` and so fits: removing an entry does not by itself
    // convert the file. The file's name is not tested, since it is not stored in it.
    const bool fits = FitsCodePage(wideSection.wide) && FitsCodePage(wideKey.wide) && FitsCodePage(wideValue.wide);
    if (!fits && !MakeUnicode(wideFile.wide)) return false;
    return WritePrivateProfileStringW(wideSection.Get(), wideKey.Get(), wideValue.Get(), wideFile.Get()) != 0;
}
}  // namespace UnicodeProfile
