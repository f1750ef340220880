#include "framework/CommonFileDialogs.h"

#include "framework/CommonDialogLibrary.h"
#include "framework/Win32.h"

static_assert(FileDialogFlag::OverwritePrompt == OFN_OVERWRITEPROMPT && FileDialogFlag::HideReadOnly == OFN_HIDEREADONLY &&
                  FileDialogFlag::PathMustExist == OFN_PATHMUSTEXIST &&
                  FileDialogFlag::FileMustExist == OFN_FILEMUSTEXIST &&
                  FileDialogFlag::NoReadOnlyReturn == OFN_NOREADONLYRETURN,
              "file dialog flags are the Win32 values");

namespace {
OPENFILENAMEA Record(const FileDialogRequest& request) {
    OPENFILENAMEA record{};
    record.lStructSize = sizeof record;
    record.hwndOwner = reinterpret_cast<HWND>(request.owner);
    record.lpstrFilter = request.filter;
    record.nFilterIndex = request.filterIndex;
    record.lpstrFile = request.file;
    record.nMaxFile = request.fileSize;
    record.lpstrInitialDir = request.initialDirectory;
    record.lpstrDefExt = request.defaultExtension;
    record.Flags = request.flags;
    return record;
}

// The dialog reports the filter pair picked also when it was cancelled.
bool Answer(BOOL chosen, const OPENFILENAMEA& record, FileDialogRequest& request) {
    request.filterIndex = record.nFilterIndex;
    request.fileOffset = record.nFileOffset;
    return chosen != FALSE;
}
}  // namespace

bool CommonFileDialogs::FileTitle(const char* name, char* title, unsigned titleSize) {
    const auto getFileTitle = CommonDialog<decltype(&GetFileTitleA)>("GetFileTitleA");
    return getFileTitle && getFileTitle(name, title, static_cast<WORD>(titleSize)) == 0;
}

bool CommonFileDialogs::ChooseOpen(FileDialogRequest& request) {
    OPENFILENAMEA record = Record(request);
    const auto getOpenFileName = CommonDialog<decltype(&GetOpenFileNameA)>("GetOpenFileNameA");
    return Answer(getOpenFileName && getOpenFileName(&record), record, request);
}

bool CommonFileDialogs::ChooseSave(FileDialogRequest& request) {
    OPENFILENAMEA record = Record(request);
    const auto getSaveFileName = CommonDialog<decltype(&GetSaveFileNameA)>("GetSaveFileNameA");
    return Answer(getSaveFileName && getSaveFileName(&record), record, request);
}
