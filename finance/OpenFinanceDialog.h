#pragma once
// Opens the financial calculator of a financial key and runs it modally.
#include <cstdint>

#include "framework/Win32.h"

class Syntax;

// For 'L' and 'P' the loan calculator (solving the loan amount or the
// payment), 'I' the investment, 'F' the retirement and 'D' and 'N' the
// inflation calculator (solving the initial or the final amount). `engine`
// is the current engine, which receives recorded lines; `startValue` is the
// entry line's value; `owner` the main window. Returns once the dialog was
// closed; false, with nothing opened, for any other code.
bool OpenFinanceDialog(std::uint16_t code, Syntax& engine, double startValue, HWND owner);
