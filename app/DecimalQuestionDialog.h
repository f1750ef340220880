#pragma once
// "Decimal Character": the shell's answer to the text import's question. It
// shows the first lines of a pasted or imported text read with a decimal
// point and with a decimal comma, and returns the user's choice.
#include <string>

#include "engine/DecimalQuestion.h"
#include "framework/Dialog.h"

class DecimalQuestionDialog final : public Dialog, public DecimalQuestion {
public:
    DecimalQuestionDialog() = default;

    // Runs the dialog owned by `owner`: '.' or ',' as chosen, 0 for Cancel
    // (or a dialog that could not be shown).
    char Ask(WindowRef owner, const std::string& withPoint, const std::string& withComma, char preferred) override;

    LRESULT HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Initialize();

    std::string withPoint;
    std::string withComma;
    char preferred = '.';
};
