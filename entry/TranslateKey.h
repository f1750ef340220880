#pragma once
// Maps a typed character to the key code it stands for: line feed (Ctrl+Enter)
// becomes 's' (sub-total), carriage return '=', '*' 'x', 'p' '%' and 't' 'T'.
// Every other character passes unchanged.
char TranslateKey(char character);
