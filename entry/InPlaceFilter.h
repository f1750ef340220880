#pragma once
// Which characters an in-place edit of a number lets into its edit control.
// Digits, exponent letters, ':' and the locale's separators always pass; a
// sign passes only where a number can carry one: in front of the text, right
// after an exponent letter, or when it replaces the whole text. The edit
// control is right-aligned, so the character left of the caret is found by
// walking the character widths leftwards from the text's right end.
#include <cstddef>

// What the edit control shows when a sign is typed.
struct SignContext {
    const char* text;
    std::size_t length;
    // The selection (EM_GETSEL): start and end character positions.
    std::size_t selectionStart;
    std::size_t selectionEnd;
    // The caret's x (GetCaretPos) and the x where the right-aligned text ends.
    int caretX;
    int textRight;
    // Width of every character code in the control's font (GetCharWidth).
    const int* charWidths;
};

// Characters of `text` that lie left of the caret (0 when the caret is in
// front of the text).
std::size_t CharsLeftOfCaret(const SignContext& edit);

// Whether a '+' or '-' typed now belongs to the number.
bool AcceptsSign(const SignContext& edit);

// Whether `ch`, not a sign, may be typed into a number: it is one of
// `numberChars` (NUL never is).
bool IsNumberChar(char ch, const char* numberChars);
