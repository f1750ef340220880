#pragma once
// "Tape Configuration": whether the tape is shown, how many lines it shows
// (1 to 25), whether it shows the notes and what happens to unsaved
// contents on closing. The dialog
// edits the tape's fields through references and changes them only on OK
// with a valid line count.
#include "framework/Dialog.h"

class TapeConfigDialog final : public Dialog {
public:
    TapeConfigDialog(bool& shown, int& visibleLines, int& exitStyle, bool& showNotes);

    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Initialize();
    void Accept();

    bool& shown;
    int& visibleLines;
    int& exitStyle;
    bool& showNotes;
};
