/*
 * Decides whether a typed character may enter a number, working out from pixel positions what
 * stands left of the caret when a sign is typed.
 */
#include "entry/InPlaceFilter.h"

#include <cstring>

std::size_t CharsLeftOfCaret(const SignContext& edit) {
    int x = edit.textRight;
    std::size_t left = edit.length;
    // With text "12", widths of 8, textRight 100 and caretX 92, one step brings x to 92 and leaves
    // 1 character.
    while (x > edit.caretX && left > 0) {
        --left;
        x -= edit.charWidths[static_cast<unsigned char>(edit.text[left])];
    }
    return left;
}

bool AcceptsSign(const SignContext& edit) {
    // An empty text passes here too, as its selection is 0 to 0 and its length 0.
    if (edit.selectionStart == 0 && edit.selectionEnd >= edit.length) return true;
    const std::size_t left = CharsLeftOfCaret(edit);
    if (left == 0) return true;
    const char before = edit.text[left - 1];
    return before == 'e' || before == 'E';
}

bool IsNumberChar(char ch, const char* numberChars) {
    // NUL is ruled out first because strchr would find the string's terminator.
    return ch != '\0' && numberChars && std::strchr(numberChars, ch) != nullptr;
}
