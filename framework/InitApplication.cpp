#include "framework/InitApplication.h"

#include "framework/AppContext.h"
#include "framework/CommonFileDialogs.h"
#include "framework/MessageBoxNotice.h"
#include "framework/ScreenDpi.h"

void InitApplication(HINSTANCE instance, HINSTANCE previousInstance) {
    static MessageBoxNotice notice;
    static CommonFileDialogs dialogs;
    SetCurrentNotice(&notice);
    SetCurrentFileDialogs(&dialogs);

    AppContext::instance = instance;
    AppContext::previousInstance = previousInstance;
    ScreenDpi::Start();

    char module[261] = "";
    GetModuleFileNameA(instance, module, sizeof module);
    module[sizeof module - 1] = '\0';
    AppContext::SetModulePath(module);

    // Both programs keep their name, title and tape extension as strings 1 to 3.
    AppContext::AppName.LoadResource(1);
    AppContext::AppTitle.LoadResource(2);
    AppContext::FileExtension.LoadResource(3);
}
