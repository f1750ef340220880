/*
 * Folds alternative typed characters into one key code, so '*' and 'x' both multiply.
 */
#include "entry/TranslateKey.h"

char TranslateKey(char character) {
    switch (static_cast<unsigned char>(character)) {
    case 10: return 's';  // Ctrl+Enter: sub-total
    case 13: return '=';  // Enter: equals
    case '*': return 'x';
    case 'p': return '%';
    case 't': return 'T';
    default: return character;
    }
}
