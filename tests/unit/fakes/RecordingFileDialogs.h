#pragma once
// Stands in for the common open and save dialogs and GetFileTitle: records
// what each dialog was started with and answers as the test scripts it.
#include <cstring>
#include <string>
#include <vector>

#include "framework/FileDialogs.h"

class RecordingFileDialogs : public FileDialogs {
public:
    // A copy of a dialog's record as the dialog saw it.
    struct Shown {
        bool open;
        WindowRef owner;
        const char* filter;
        unsigned filterIndex;
        std::string file;
        unsigned fileSize;
        bool hasInitialDirectory;
        std::string initialDirectory;
        bool hasDefaultExtension;
        std::string defaultExtension;
        unsigned flags;
    };

    RecordingFileDialogs() { SetCurrentFileDialogs(this); }
    RecordingFileDialogs(const RecordingFileDialogs&) = delete;
    RecordingFileDialogs& operator=(const RecordingFileDialogs&) = delete;
    ~RecordingFileDialogs() { SetCurrentFileDialogs(nullptr); }

    // The next dialog returns `name` with the file name at `offset` (OK), and
    // reports `pick` as the filter pair the user chose.
    void ChooseNext(const std::string& name, unsigned offset, unsigned pick = 1) {
        choice = name;
        choiceOffset = offset;
        picked = pick;
        accept = true;
    }
    // The next dialog is cancelled after the user picked filter pair `pick`.
    void CancelNext(unsigned pick = 1) {
        picked = pick;
        accept = false;
    }

    bool FileTitle(const char* name, char* title, unsigned titleSize) override {
        titleAsked.emplace_back(name);
        if (refuseTitles) return false;
        const char* start = std::strrchr(name, '\\');
        std::strncpy(title, start ? start + 1 : name, titleSize - 1);
        title[titleSize - 1] = '\0';
        return true;
    }
    bool ChooseOpen(FileDialogRequest& request) override { return Answer(true, request); }
    bool ChooseSave(FileDialogRequest& request) override { return Answer(false, request); }

    std::vector<Shown> shown;
    std::vector<std::string> titleAsked;
    bool refuseTitles = false;

private:
    bool Answer(bool open, FileDialogRequest& r) {
        shown.push_back({open, r.owner, r.filter, r.filterIndex, r.file, r.fileSize, r.initialDirectory != nullptr,
                         r.initialDirectory ? r.initialDirectory : "", r.defaultExtension != nullptr,
                         r.defaultExtension ? r.defaultExtension : "", r.flags});
        r.filterIndex = picked;
        if (!accept) return false;
        std::strncpy(r.file, choice.c_str(), r.fileSize - 1);
        r.file[r.fileSize - 1] = '\0';
        r.fileOffset = choiceOffset;
        return true;
    }

    std::string choice;
    unsigned choiceOffset = 0;
    unsigned picked = 1;
    bool accept = false;
};
