// More of Tape (tape/Tape.h), kept apart from Tape.cpp for its length:
// loading and saving the tape as a tape file (its bytes: TapeFileFormat), with
// the questions and messages around it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "base/SyntaxGlobals.h"
#include "framework/AppContext.h"
#include "framework/FileSystem.h"
#include "resources/ids.h"
#include "tape/ResourceStrings.h"
#include "tape/Tape.h"
#include "tape/TapeFileFormat.h"
#include "tape/TapeTrailer.h"
#include "tape/WaitCursor.h"

namespace {
constexpr std::size_t FilterSize = 200;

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

// The directory part of `path` with its separator ("" for a bare name), so
// that a file made there is on the same volume as `path`.
std::string DirectoryPrefix(const char* path) {
    const std::string text(path);
    const std::size_t cut = text.find_last_of("\\/:");
    return cut == std::string::npos ? std::string() : text.substr(0, cut + 1);
}

bool Exists(const std::string& name) { return Stream(OpenFileStream(name.c_str(), "rb")) != nullptr; }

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
    if (!Exists(target)) return RenameFile(written.c_str(), target);
    const std::string aside = UnusedName(DirectoryPrefix(target), "bak");
    if (aside.empty() || !RenameFile(target, aside.c_str())) return false;
    if (!RenameFile(written.c_str(), target)) {
        RenameFile(aside.c_str(), target);
        return false;
    }
    RemoveFile(aside.c_str());
    return true;
}

// What the trailer after the records adds to the lines read. False when it
// was damaged: the lines then lose nothing but what it held.
bool ReadTrailer(std::FILE* in, std::vector<std::unique_ptr<TapeLine>>& lines, std::uint16_t& syntaxId) {
    TapeTrailer trailer;
    const bool whole = TapeTrailer::Read(in, trailer) != TapeTrailer::ReadResult::Damaged;
    return trailer.ApplyTo(lines, syntaxId) && whole;
}

// Reads a tape file from the stream into `out`, saying what went wrong. A
// damaged file yields nothing: its lines are kept only when every one of them
// is whole. `trailerWhole` is cleared when the lines loaded but their
// trailer was damaged.
int ReadTapeFile(std::FILE* in, WindowRef owner, std::vector<std::unique_ptr<TapeLine>>& out,
                 std::uint16_t& syntaxId, bool& trailerWhole) {
    switch (TapeFileFormat::ReadFile(in, out)) {
    case TapeFileFormat::ReadResult::Loaded:
        trailerWhole = ReadTrailer(in, out, syntaxId);
        return Tape::ReadLoaded;
    case TapeFileFormat::ReadResult::Foreign:
        return Tape::ReadForeign;
    case TapeFileFormat::ReadResult::BadCount:
        ShowWarning(owner, "Error reading number of entries!");
        return Tape::ReadNothing;
    case TapeFileFormat::ReadResult::Damaged:
        break;
    }
    ShowWarning(owner, DamagedMessage);
    return Tape::ReadNothing;
}

bool WriteTapeFile(std::FILE* out, const Tape::LineList& lines) {
    std::string image;
    TapeFileFormat::AppendFile(image, lines);
    TapeTrailer::Of(lines, SyntaxId).Append(image);
    return std::fwrite(image.data(), 1, image.size(), out) == image.size() && std::fflush(out) == 0;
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
    loadedSyntax = 0;
    if (!ConfirmDiscard()) return ReadNothing;
    // A name that cannot be opened does not stay the tape's name.
    const FileSpec::Name before = file.KeepName();
    if (name && !file.SetPath(name)) return ReadNothing;
    if (!file.Open(name == nullptr, "rb", host.MainWindow(), filter.c_str())) {
        file.RestoreName(before);
        return ReadNothing;
    }

    WaitCursorScope wait(host.MainWindow());
    Clear(true);
    file.foreign = 0;
    std::vector<std::unique_ptr<TapeLine>> read;
    std::uint16_t syntaxId = 0;
    bool trailerWhole = true;
    const int result = ReadTapeFile(file.stream, host.MainWindow(), read, syntaxId, trailerWhole);
    if (result == ReadForeign) file.foreign = 1;
    if (result == ReadLoaded) {
        loadedSyntax = syntaxId;
        LoadLines(read);
    }
    file.Close();
    if (!trailerWhole) ShowWarning(host.MainWindow(), TapeTrailer::DamagedMessage);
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
    // A new name that the tape could not be saved under does not stay the
    // tape's name: the next save goes where the tape came from, with the
    // question that file calls for.
    const FileSpec::Name before = file.KeepName();
    const int wasForeign = file.foreign;
    const auto giveBackName = [&] {
        file.RestoreName(before);
        file.foreign = wasForeign;
    };
    if (forceDialog || file.path.Empty()) {
        if (!file.Choose('w', owner, filter.c_str())) return;
        // The name is now one the user chose to save a tape under: the text
        // file the tape came from is no longer its file.
        file.foreign = 0;
    }

    // The old file stays untouched until the new one is complete; it must
    // still be one the user may write.
    const std::string target = file.path.CStr();
    if (!Stream(OpenFileStream(target.c_str(), "r+b")) && Exists(target)) {
        ShowWarningAbout(owner, "Could not open file: '%s'", target.c_str());
        giveBackName();
        return;
    }
    const std::string written = UnusedName(DirectoryPrefix(target.c_str()), "tmp");
    Stream out(written.empty() ? nullptr : OpenFileStream(written.c_str(), "wb"));
    if (!out) {
        ShowWarningAbout(owner, "Could not open file: '%s'", target.c_str());
        giveBackName();
        return;
    }

    WaitCursorScope wait(owner);
    bool whole = WriteTapeFile(out.get(), lines);
    whole = std::fclose(out.release()) == 0 && whole;
    if (!whole || !MoveIntoPlace(written, target.c_str())) {
        RemoveFile(written.c_str());
        ShowWarningAbout(owner, "Could not write file: '%s'.  The tape was not saved.", target.c_str());
        giveBackName();
        return;
    }
    file.foreign = 0;
    file.modified = 0;
    ++saveCount;
    RememberDirectory(file);
}

// Straight onto the list: a file's lines are neither counted against the
// capacity again, nor separated, nor unsaved changes.
void Tape::LoadLines(std::vector<std::unique_ptr<TapeLine>>& read) {
    for (auto& line : read) lines.push_back(std::move(line));
    read.clear();
    // The tape goes on as it would have before it was kept.
    afterTotal = !lines.empty() && lines.back()->symbol == 'T';
    if (listBox) FillListBox();
}

bool Tape::NewTape() {
    if (!ConfirmDiscard()) return false;
    file.Clear();
    // A new tape comes from no file, least of all a text file.
    file.foreign = 0;
    Clear(true);
    return true;
}
