// The tape file: the application's name with its NUL as the kind mark, the
// version as a 4-byte float, the line count as 2 bytes and one record per
// line (all little-endian). Files of version 2.01 or older hold 12-byte
// records without the unit family and format code.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "framework/AppContext.h"
#include "resources/ids.h"
#include "tape/ResourceStrings.h"
#include "tape/Tape.h"
#include "tape/WaitCursor.h"

namespace {
constexpr float WrittenVersion = 3.1f;
constexpr double LastSmallRecordVersion = 2.01;
constexpr std::size_t FilterSize = 200;
// Room for a full tape file: the header and 300 records of 16 bytes.
constexpr std::size_t WriteBufferSize = 8192;

const char DamagedMessage[] = "Error reading tape entries!  The file is incomplete or damaged.";

struct FileCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, FileCloser>;

// A dialog filter from the string table: its pairs are kept with '|' between
// them, which the dialogs want as NUL bytes (the text's own NUL ends the list).
std::string PreparedFilter(unsigned id) {
    std::string filter = CurrentResourceStrings().Load(id, FilterSize);
    if (filter.size() > FilterSize - 1) filter.resize(FilterSize - 1);
    std::replace(filter.begin(), filter.end(), '|', '\0');
    return filter;
}

void ShowWarning(WindowRef owner, const char* text) {
    CurrentNotice().Show(owner, text, nullptr, NoticeStyle::IconWarning);
}

void ShowWarningAbout(WindowRef owner, const char* format, const char* path) {
    std::vector<char> text(std::strlen(format) + std::strlen(path) + 1);
    std::snprintf(text.data(), text.size(), format, path);
    ShowWarning(owner, text.data());
}

void RememberDirectory(const FileSpec& file) { CurrentSettings().WriteString("Last Dir", file.directory.CStr()); }

bool ReadBytes(std::FILE* in, void* data, std::size_t size) { return std::fread(data, 1, size, in) == size; }

bool ReadU16(std::FILE* in, std::uint16_t& value) {
    unsigned char bytes[2];
    if (!ReadBytes(in, bytes, sizeof bytes)) return false;
    value = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

bool ReadFloat(std::FILE* in, float& value) {
    unsigned char bytes[4];
    if (!ReadBytes(in, bytes, sizeof bytes)) return false;
    const std::uint32_t bits = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                               std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool WriteBytes(std::FILE* out, const void* data, std::size_t size) {
    return std::fwrite(data, 1, size, out) == size;
}

bool WriteU16(std::FILE* out, std::uint16_t value) {
    const unsigned char bytes[] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
    return WriteBytes(out, bytes, sizeof bytes);
}

bool WriteFloat(std::FILE* out, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const unsigned char bytes[] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                   static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    return WriteBytes(out, bytes, sizeof bytes);
}

// Bytes from the stream's position to its end, or -1 when that cannot be told.
long BytesLeft(std::FILE* in) {
    const long here = std::ftell(in);
    if (here < 0 || std::fseek(in, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(in);
    if (std::fseek(in, here, SEEK_SET) != 0 || end < here) return -1;
    return end - here;
}

// A value that is no number (an infinity or NaN, which the writer never
// stores) counts as damage, as a short record does.
bool ReadLine(std::FILE* in, float version, TapeLine& line) {
    std::uint16_t op;
    unsigned char column[2];
    if (!line.value.ReadNumber(in, version) || !std::isfinite(line.value.Value()) || !ReadU16(in, op) ||
        !ReadBytes(in, column, sizeof column))
        return false;
    line.op = op;
    line.prefix = static_cast<char>(column[0]);
    line.symbol = static_cast<char>(column[1]);
    return true;
}

bool WriteLine(std::FILE* out, const TapeLine& line) {
    const unsigned char column[] = {static_cast<unsigned char>(line.prefix), static_cast<unsigned char>(line.symbol)};
    return line.value.WriteNumber(out) && WriteU16(out, line.op) && WriteBytes(out, column, sizeof column);
}

// The directory part of `path` with its separator ("" for a bare name), so
// that a file made there is on the same volume as `path`.
std::string DirectoryPrefix(const char* path) {
    const std::string text(path);
    const std::size_t cut = text.find_last_of("\\/:");
    return cut == std::string::npos ? std::string() : text.substr(0, cut + 1);
}

bool Exists(const std::string& name) { return Stream(std::fopen(name.c_str(), "rb")) != nullptr; }

// A name in `directory` that no file has yet, or "" when none was found.
std::string UnusedName(const std::string& directory, const char* extension) {
    for (int n = 0; n < 10000; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "~px%04d.%s", n, extension);
        const std::string candidate = directory + name;
        if (!Exists(candidate)) return candidate;
    }
    return std::string();
}

// Gives the complete new file the target's name. The old file steps aside
// first and comes back when the new one cannot take its place: a rename
// cannot replace a file on Windows, and one path for every system keeps the
// behaviour the same (on Linux it also spares ext4 the flush it makes when a
// rename replaces a file).
bool MoveIntoPlace(const std::string& written, const char* target) {
    if (!Exists(target)) return std::rename(written.c_str(), target) == 0;
    const std::string aside = UnusedName(DirectoryPrefix(target), "bak");
    if (aside.empty() || std::rename(target, aside.c_str()) != 0) return false;
    if (std::rename(written.c_str(), target) != 0) {
        std::rename(aside.c_str(), target);
        return false;
    }
    std::remove(aside.c_str());
    return true;
}

// Reads a tape file from the stream into `out`. A damaged file yields
// nothing: its lines are kept only when every one of them is whole.
int ReadTapeFile(std::FILE* in, WindowRef owner, std::vector<std::unique_ptr<TapeLine>>& out) {
    const std::size_t markSize = AppContext::AppName.Length() + 1;
    std::vector<char> mark(markSize + 1, '\0');
    const bool markWhole = ReadBytes(in, mark.data(), markSize);
    float version = 0;
    const bool versionWhole = ReadFloat(in, version);
    if (!markWhole || std::strcmp(mark.data(), AppContext::AppName.CStr()) != 0) return Tape::ReadForeign;

    std::uint16_t count = 0;
    if (!versionWhole || !ReadU16(in, count)) {
        ShowWarning(owner, DamagedMessage);
        return Tape::ReadNothing;
    }
    if (count > TapeCapacity) {
        ShowWarning(owner, "Error reading number of entries!");
        return Tape::ReadNothing;
    }
    const long recordSize = version > LastSmallRecordVersion ? 16 : 12;
    const long left = BytesLeft(in);
    if (left >= 0 && left < recordSize * count) {
        ShowWarning(owner, DamagedMessage);
        return Tape::ReadNothing;
    }

    std::vector<std::unique_ptr<TapeLine>> read;
    read.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto line = std::make_unique<TapeLine>(0.0, TapeOpBlank, ' ', ' ');
        if (!ReadLine(in, version, *line)) {
            ShowWarning(owner, DamagedMessage);
            return Tape::ReadNothing;
        }
        read.push_back(std::move(line));
    }
    out = std::move(read);
    return Tape::ReadLoaded;
}

bool WriteTapeFile(std::FILE* out, const Tape::LineList& lines) {
    const SimpleString& mark = AppContext::AppName;
    bool whole = WriteBytes(out, mark.CStr(), mark.Length() + 1) && WriteFloat(out, WrittenVersion) &&
                 WriteU16(out, static_cast<std::uint16_t>(lines.size()));
    for (auto at = lines.begin(); whole && at != lines.end(); ++at) whole = WriteLine(out, **at);
    return whole && std::fflush(out) == 0;
}
}  // namespace

bool Tape::ConfirmDiscard() {
    if (!file.modified) return true;
    if (exitStyle == 0) {
        WriteTape(0);
        return true;
    }
    if (exitStyle == 2) {
        const int answer = CurrentNotice().Show(host.MainWindow(),
                                                "Do you want to save the current tape before proceeding?",
                                                "Confirmation", NoticeStyle::YesNoCancel | NoticeStyle::IconQuestion);
        if (answer == NoticeAnswer::Yes) WriteTape(0);
        // Anything but Yes or No (Cancel, or a box that could not be shown)
        // keeps the tape.
        return answer == NoticeAnswer::Yes || answer == NoticeAnswer::No;
    }
    return true;
}

int Tape::ReadTape(const char* name) {
    const std::string filter = PreparedFilter(IDS_OPEN_FILTER);
    if (!ConfirmDiscard()) return ReadNothing;
    if (name && !file.SetPath(name)) return ReadNothing;
    if (!file.Open(name == nullptr, "rb", host.MainWindow(), filter.c_str())) return ReadNothing;

    WaitCursorScope wait(host.MainWindow());
    Clear(true);
    file.foreign = 0;
    std::vector<std::unique_ptr<TapeLine>> read;
    const int result = ReadTapeFile(file.stream, host.MainWindow(), read);
    if (result == ReadForeign) file.foreign = 1;
    // Straight onto the list: a file's lines are neither counted against the
    // capacity again, nor separated, nor unsaved changes.
    for (auto& line : read) lines.push_back(std::move(line));
    if (result == ReadLoaded && listBox) FillListBox();
    file.Close();
    file.modified = 0;
    RememberDirectory(file);
    return result;
}

void Tape::WriteTape(int forceDialog) {
    EndLineEdit(true, true);
    const WindowRef owner = host.MainWindow();
    if (!forceDialog && file.foreign) {
        const int answer = CurrentNotice().Show(owner, "Do you wish to overwrite foreign format file?", "Caution",
                                                NoticeStyle::YesNoCancel | NoticeStyle::IconQuestion);
        if (answer == NoticeAnswer::No)
            forceDialog = 1;
        else if (answer != NoticeAnswer::Yes)
            return;
    }
    const std::string filter = PreparedFilter(IDS_SAVE_FILTER);
    file.Close();
    if (forceDialog || file.path.Empty()) {
        if (!file.Choose('w', owner, filter.c_str())) return;
        // The name is now one the user chose to save a tape under: the text
        // file the tape came from is no longer its file, even if this save
        // fails.
        file.foreign = 0;
    }

    // The old file stays untouched until the new one is complete; it must
    // still be one the user may write.
    const char* target = file.path.CStr();
    if (!Stream(std::fopen(target, "r+b")) && Exists(target)) {
        ShowWarningAbout(owner, "Could not open file: '%s'", target);
        return;
    }
    const std::string written = UnusedName(DirectoryPrefix(target), "tmp");
    Stream out(written.empty() ? nullptr : std::fopen(written.c_str(), "wb"));
    if (!out) {
        ShowWarningAbout(owner, "Could not open file: '%s'", target);
        return;
    }

    // A whole tape goes out in one write.
    std::setvbuf(out.get(), nullptr, _IOFBF, WriteBufferSize);
    WaitCursorScope wait(owner);
    bool whole = WriteTapeFile(out.get(), lines);
    whole = std::fclose(out.release()) == 0 && whole;
    if (whole && MoveIntoPlace(written, target)) {
        file.foreign = 0;
        file.modified = 0;
    } else {
        std::remove(written.c_str());
        ShowWarningAbout(owner, "Could not write file: '%s'.  The tape was not saved.", target);
    }
    RememberDirectory(file);
}

bool Tape::NewTape() {
    if (!ConfirmDiscard()) return false;
    file.Clear();
    // A new tape comes from no file, least of all a text file.
    file.foreign = 0;
    Clear(true);
    return true;
}
