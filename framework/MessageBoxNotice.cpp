#include "framework/MessageBoxNotice.h"

#include "framework/Win32.h"

static_assert(NoticeStyle::IconWarning == MB_ICONWARNING && NoticeStyle::YesNoCancel == MB_YESNOCANCEL &&
                  NoticeStyle::IconQuestion == MB_ICONQUESTION && NoticeStyle::IconInformation == MB_ICONINFORMATION &&
                  NoticeStyle::DefaultButton2 == MB_DEFBUTTON2,
              "Notice styles are the Win32 values");
static_assert(NoticeAnswer::Yes == IDYES && NoticeAnswer::Cancel == IDCANCEL, "Notice answers are the Win32 values");

int MessageBoxNotice::Show(WindowRef owner, const char* text, const char* caption, unsigned style) {
    return MessageBoxA(reinterpret_cast<HWND>(owner), text, caption, style);
}

void MessageBoxNotice::Beep() { MessageBeep(MB_OK); }
