#pragma once
// "Tip of the Day": one numbered tip from the tip file beside the program,
// with Next and Prev stepping round the tips. Each start shows the tip after
// the one shown last ("Current Tip", written whenever a tip is shown). OK
// with "&Show tips at startup" cleared switches the start-up display off.
#include <string>

#include "framework/Dialog.h"

class TipsDialog final : public Dialog {
public:
    TipsDialog();

    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Shows tip n, wrapped round the tips the file holds.
    void ShowTip(int n);

private:
    void Close();

    std::string tipFile;
    int currentTip = 0;
};
