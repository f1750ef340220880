#pragma once
// The shell's FileDialogs: GetFileTitle and the common open and save dialogs.
#include "framework/FileDialogs.h"

class CommonFileDialogs final : public FileDialogs {
public:
    bool FileTitle(const char* name, char* title, unsigned titleSize) override;
    bool ChooseOpen(FileDialogRequest& request) override;
    bool ChooseSave(FileDialogRequest& request) override;
};
