#include "framework/InitApplication.h"

#include "framework/AppContext.h"
#include "framework/CommonFileDialogs.h"
#include "framework/MessageBoxNotice.h"
#include "framework/ScreenDpi.h"
#include "framework/WideText.h"

void InitApplication(HINSTANCE instance, HINSTANCE previousInstance) {
    static MessageBoxNotice notice;
    static CommonFileDialogs dialogs;
    SetCurrentNotice(&notice);
    SetCurrentFileDialogs(&dialogs);

    AppContext::instance = instance;
    AppContext::previousInstance = previousInstance;
    ScreenDpi::Start();

    // In UTF-16, so that a program installed in a folder outside the code
    // page finds the files beside it.
    wchar_t module[261] = L"";
    GetModuleFileNameW(instance, module, 261);
    module[260] = L'\0';
    AppContext::SetModulePath(FromWide(module).c_str());

    // Both programs keep their name, title and tape extension as strings 1 to 3.
    AppContext::AppName.LoadResource(1);
    AppContext::AppTitle.LoadResource(2);
    AppContext::FileExtension.LoadResource(3);
}
