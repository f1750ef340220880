/*
 * Defines the engine's shared state: no pending error, calculator syntax, no owner window yet.
 */
#include "base/SyntaxGlobals.h"

const char* PendingError = nullptr;
std::uint16_t SyntaxId = SyntaxIds::Calculator;
WindowRef MainWindowRef = 0;
