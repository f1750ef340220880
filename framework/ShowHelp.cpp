#include "framework/ShowHelp.h"

#include <htmlhelp.h>

#include <string>

#include "framework/AppContext.h"
#include "framework/HtmlHelpLibrary.h"
#include "framework/Notice.h"
#include "framework/WideText.h"

namespace {
void Tell(HWND window, const std::string& text) {
    CurrentNotice().Show(reinterpret_cast<WindowRef>(window), text.c_str(), nullptr, NoticeStyle::IconWarning);
}

// The viewer runs inside the program and its window closes with its owner:
// owned by a dialog's own owner, the topic stays open when the dialog that
// asked for it ends.
HWND HelpOwner(HWND window) {
    HWND root = window ? GetAncestor(window, GA_ROOTOWNER) : nullptr;
    return root ? root : window;
}

HWND Open(HtmlHelpFunction help, HWND owner, const char* file, UINT command, DWORD data) {
    switch (command) {
    case HELP_CONTEXT:
        if (HWND topic = help(owner, file, HH_HELP_CONTEXT, data)) {
            // Marks the topic in the contents tree, also in viewers that do
            // not follow the page there themselves.
            SendMessageA(topic, WM_COMMAND, IDTB_SYNC, 0);
            return topic;
        }
        // A number the file does not map opens the contents instead.
        return help(owner, file, HH_DISPLAY_TOC, 0);
    case HELP_COMMAND: {
        HH_FTS_QUERY query{};
        query.cbStruct = sizeof query;
        return help(owner, file, HH_DISPLAY_SEARCH, reinterpret_cast<DWORD_PTR>(&query));
    }
    default:
        return help(owner, file, HH_DISPLAY_TOC, 0);
    }
}
}  // namespace

BOOL ShowHelp(HWND window, DWORD data, UINT command) {
    if (command == HELP_QUIT) {
        if (HtmlHelpFunction help = LoadedHtmlHelpProcedure()) help(nullptr, nullptr, HH_CLOSE_ALL, 0);
        return TRUE;
    }
    const SimpleString file = AppContext::HelpFile();
    std::wstring wideFile;
    if (!ToWide(file.CStr(), wideFile) || GetFileAttributesW(wideFile.c_str()) == INVALID_FILE_ATTRIBUTES) {
        Tell(window, std::string("Could not find the help file '") + file.CStr() +
                         "'. Installing the program again puts it back.");
        return FALSE;
    }
    HtmlHelpFunction help = HtmlHelpProcedure();
    if (!help) {
        Tell(window, "Could not show help: this system has no HTML Help viewer (hhctrl.ocx).");
        return FALSE;
    }
    // The viewer takes names in the code page only.
    const std::string viewerFile = CodePageName(file.CStr());
    if (!viewerFile.empty() && Open(help, HelpOwner(window), viewerFile.c_str(), command, data)) return TRUE;
    Tell(window, std::string("Could not open the help file '") + file.CStr() + "'.");
    return FALSE;
}
