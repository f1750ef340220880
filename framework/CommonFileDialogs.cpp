#include "framework/CommonFileDialogs.h"

#include <cstring>
#include <string>

#include "framework/CommonDialogLibrary.h"
#include "framework/Win32.h"
#include "framework/WideText.h"

static_assert(FileDialogFlag::OverwritePrompt == OFN_OVERWRITEPROMPT && FileDialogFlag::HideReadOnly == OFN_HIDEREADONLY &&
                  FileDialogFlag::PathMustExist == OFN_PATHMUSTEXIST &&
                  FileDialogFlag::FileMustExist == OFN_FILEMUSTEXIST &&
                  FileDialogFlag::NoReadOnlyReturn == OFN_NOREADONLYRETURN,
              "file dialog flags are the Win32 values");

namespace {
// The longest full name the dialogs give, and their buffer.
constexpr std::size_t WideFileSize = MAX_PATH + 1;

// The dialogs take and give names as UTF-16: the request's UTF-8 texts are
// converted on the way in and the chosen name on the way out, so that a name
// the code page cannot spell is neither lost nor replaced by a look-alike.
class WideRecord {
public:
    explicit WideRecord(const FileDialogRequest& request) {
        filter = WideFilter(request.filter);
        ToWide(request.initialDirectory, initialDirectory);
        ToWide(request.defaultExtension, defaultExtension);
        std::wstring proposed;
        ToWide(request.file, proposed);
        if (proposed.size() >= WideFileSize) proposed.clear();
        proposed.copy(file, proposed.size());
        record.lStructSize = sizeof record;
        record.hwndOwner = reinterpret_cast<HWND>(request.owner);
        record.lpstrFilter = request.filter ? filter.c_str() : nullptr;
        record.nFilterIndex = request.filterIndex;
        record.lpstrFile = file;
        record.nMaxFile = WideFileSize;
        record.lpstrInitialDir = request.initialDirectory ? initialDirectory.c_str() : nullptr;
        record.lpstrDefExt = request.defaultExtension ? defaultExtension.c_str() : nullptr;
        record.Flags = request.flags;
    }

    // The dialog reports the filter pair picked also when it was cancelled.
    // A chosen name that does not fit the request's buffer is no choice.
    bool Answer(BOOL chosen, FileDialogRequest& request) const {
        request.filterIndex = record.nFilterIndex;
        if (!chosen) return false;
        const std::size_t offset = record.nFileOffset < std::wcslen(file) ? record.nFileOffset : std::wcslen(file);
        const std::string full = FromWide(file);
        if (full.empty() || full.size() >= request.fileSize) return false;
        std::memcpy(request.file, full.c_str(), full.size() + 1);
        request.fileOffset = static_cast<unsigned>(FromWide(file, offset).size());
        return true;
    }

    OPENFILENAMEW record{};

private:
    // Pairs of NUL-ended texts up to an empty one, each converted on its own.
    static std::wstring WideFilter(const char* filter) {
        std::wstring wide;
        if (!filter) return wide;
        for (const char* part = filter; *part; part += std::strlen(part) + 1) {
            wide += WideProgramText(part, std::strlen(part));
            wide += L'\0';
        }
        return wide;
    }

    std::wstring filter;
    std::wstring initialDirectory;
    std::wstring defaultExtension;
    wchar_t file[WideFileSize] = L"";
};
}  // namespace

bool CommonFileDialogs::FileTitle(const char* name, char* title, unsigned titleSize) {
    std::wstring wideName;
    if (!ToWide(name, wideName) || wideName.empty()) return false;
    const auto getFileTitle = CommonDialog<decltype(&GetFileTitleW)>("GetFileTitleW");
    wchar_t wideTitle[WideFileSize] = L"";
    if (!getFileTitle || getFileTitle(wideName.c_str(), wideTitle, WideFileSize) != 0) return false;
    const std::string text = FromWide(wideTitle);
    if (text.empty() || text.size() >= titleSize) return false;
    std::memcpy(title, text.c_str(), text.size() + 1);
    return true;
}

bool CommonFileDialogs::ChooseOpen(FileDialogRequest& request) {
    WideRecord wide(request);
    const auto getOpenFileName = CommonDialog<decltype(&GetOpenFileNameW)>("GetOpenFileNameW");
    return wide.Answer(getOpenFileName && getOpenFileName(&wide.record), request);
}

bool CommonFileDialogs::ChooseSave(FileDialogRequest& request) {
    WideRecord wide(request);
    const auto getSaveFileName = CommonDialog<decltype(&GetSaveFileNameW)>("GetSaveFileNameW");
    return wide.Answer(getSaveFileName && getSaveFileName(&wide.record), request);
}
