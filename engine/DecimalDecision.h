#pragma once
// Which character is the decimal one in another program's text: what the
// text's own numbers say ("12,50" settles the comma, "1,234.5" the point,
// "1.234.567" the comma), else the locale's, unless the text holds numbers
// the locale cannot have written or says both; then the user is asked, once
// in a run of the program.
class DecimalDecision {
public:
    // Weighs the numbers of normalised text (ForeignText::Normalize), dates
    // left out.
    explicit DecimalDecision(const char* text);

    // '.' or ',' when the text settles it, else 0.
    char Settled() const;
    // Whether the text needs the user's word, for a locale whose grouping
    // character is this: its numbers say both characters, or none settles
    // and one reads two ways ("1.234") with a separator that is not the
    // locale's grouping character.
    bool Unclear(char localeGrouping) const;

    // The choice the user made for an unclear text in this run, or 0.
    static char Remembered();
    static void Remember(char decimal);

private:
    // Weighs the number whose first digit is at `at`; returns past it.
    const char* Weigh(const char* at);

    bool point = false;  // a number says the point is the decimal character
    bool comma = false;
    bool twoWaysPoint = false;  // a number such as "1.234" reads two ways
    bool twoWaysComma = false;
};
