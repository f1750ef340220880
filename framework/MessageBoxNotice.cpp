#include "framework/MessageBoxNotice.h"

#include <cstring>

#include "framework/Win32.h"
#include "framework/WideText.h"

static_assert(NoticeStyle::IconWarning == MB_ICONWARNING && NoticeStyle::YesNoCancel == MB_YESNOCANCEL &&
                  NoticeStyle::IconQuestion == MB_ICONQUESTION && NoticeStyle::IconInformation == MB_ICONINFORMATION &&
                  NoticeStyle::DefaultButton2 == MB_DEFBUTTON2,
              "Notice styles are the Win32 values");
static_assert(NoticeAnswer::Yes == IDYES && NoticeAnswer::Cancel == IDCANCEL, "Notice answers are the Win32 values");

// Texts that name a file carry the name in UTF-8, which the W box shows as
// it is; the program's other texts are ASCII, the same in either.
int MessageBoxNotice::Show(WindowRef owner, const char* text, const char* caption, unsigned style) {
    const std::wstring wideText = WideProgramText(text, text ? std::strlen(text) : 0);
    const std::wstring wideCaption = WideProgramText(caption, caption ? std::strlen(caption) : 0);
    return MessageBoxW(reinterpret_cast<HWND>(owner), wideText.c_str(), caption ? wideCaption.c_str() : nullptr,
                       style);
}

void MessageBoxNotice::Beep() { MessageBeep(MB_OK); }
