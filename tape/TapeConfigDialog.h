#pragma once
// "Tape Configuration": whether the tape is shown, how many lines it shows
// (1 to the most the screen has room for, at most 99), whether it shows the
// notes and what happens to unsaved contents on closing. The dialog edits the
// tape's fields through references and changes them only on OK with a valid
// line count; its label and its refusal name the range.
#include "framework/Dialog.h"

class TapeConfigDialog final : public Dialog {
public:
    TapeConfigDialog(bool& shown, int& visibleLines, int& exitStyle, bool& showNotes, int mostLines);

    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Initialize();
    void Accept();

    bool& shown;
    int& visibleLines;
    int& exitStyle;
    bool& showNotes;
    UINT maxLines;
};
