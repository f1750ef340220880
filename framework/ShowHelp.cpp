#include "framework/ShowHelp.h"

#include "framework/AppContext.h"

BOOL ShowHelp(HWND window, DWORD data, UINT command) {
    const SimpleString file = AppContext::HelpFile();
    if (command == HELP_COMMAND) {
        WinHelpA(window, file.CStr(), HELP_FORCEFILE, 0);
        return WinHelpA(window, file.CStr(), HELP_COMMAND, reinterpret_cast<ULONG_PTR>("Search()"));
    }
    return WinHelpA(window, file.CStr(), command, data);
}
