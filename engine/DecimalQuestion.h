#pragma once
// What the text import needs from the user interface when a text's decimal
// character cannot be told from the text: the first lines read both ways,
// and the user's choice. The shell answers with a dialog; tests with a fake.
#include <string>

#include "framework/Notice.h"

class DecimalQuestion {
public:
    // Shows the first lines read with a decimal point and with a decimal
    // comma (one line of text per line read); returns '.' or ',' as chosen,
    // or 0 when the user cancelled. `preferred` is the choice offered first.
    virtual char Ask(WindowRef owner, const std::string& withPoint, const std::string& withComma, char preferred) = 0;

protected:
    ~DecimalQuestion() = default;
};

// The one question the import asks through; until one is installed the
// import takes the offered choice without asking.
DecimalQuestion& CurrentDecimalQuestion();
void SetCurrentDecimalQuestion(DecimalQuestion* question);
