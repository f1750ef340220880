#pragma once
// A note's UTF-8 as the UTF-16 the W functions take, and back: the text of a
// Unicode control as a note.
#include <string>

#include "framework/Win32.h"

std::wstring WideNote(const std::string& note);
// `text` as UTF-16 into `out`; false (out empty) when it is no UTF-8.
bool WideFromUtf8(const std::string& text, std::wstring& out);
// The text of `control` as UTF-8 (not yet bounded).
std::string ControlNote(HWND control);
// UTF-16 as UTF-8.
std::string NarrowNote(const std::wstring& text);
// UTF-16 in the ANSI code page (a character it lacks becomes its stand-in).
std::string AnsiText(const std::wstring& text);
