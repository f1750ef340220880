#pragma once
// "Find": asks for the text to find on the tape, in the notes or in the
// numbers as the tape shows them. It starts with the text of the last search
// and changes it only on Find Next with some text typed.
#include <string>

#include "framework/Dialog.h"

class FindDialog final : public Dialog {
public:
    // `text`: the text searched for (UTF-8), read and written.
    explicit FindDialog(std::string& text);

    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Accept();

    std::string& text;
};
