#include "framework/ShowHelp.h"

#include <htmlhelp.h>

#include <cstdio>
#include <memory>
#include <string>

#include "framework/AppContext.h"
#include "framework/BrowserHelp.h"
#include "framework/HelpMap.h"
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
    case HELP_PARTIALKEY:
        return help(owner, file, HH_DISPLAY_INDEX, reinterpret_cast<DWORD_PTR>(""));
    case HELP_COMMAND: {
        HH_FTS_QUERY query{};
        query.cbStruct = sizeof query;
        return help(owner, file, HH_DISPLAY_SEARCH, reinterpret_cast<DWORD_PTR>(&query));
    }
    default:
        return help(owner, file, HH_DISPLAY_TOC, 0);
    }
}
BOOL ShowInHtmlHelp(HWND window, DWORD data, UINT command) {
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

// The help project's text; false when it cannot be read. It is a few
// kilobytes; more than 64 KiB is not a project of this help.
bool ReadProject(const std::string& path, std::string& text) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) return false;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) {
        text.append(buffer, got);
        if (text.size() > 65536) return false;
    }
    return true;
}

// The page of the help's pages for a command, "page.htm" or "page.htm#anchor".
std::string PageFor(const HelpMap& map, DWORD data, UINT command) {
    switch (command) {
    case HELP_CONTEXT: {
        const std::string page = map.PageOf(data);
        return page.empty() ? "contents.htm" : page;
    }
    case HELP_PARTIALKEY: return "index.htm";
    case HELP_COMMAND: return "index.htm#search";
    default: return "contents.htm";
    }
}

BOOL ShowInBrowser(HWND window, DWORD data, UINT command) {
    const std::string folder = AppContext::ModuleDirectory.CStr();
    const std::string project = folder + AppContext::HelpName.CStr() + ".hhp";
    std::string text;
    const bool read = ReadProject(project, text);
    const std::string target = PageFor(HelpMap(text), data, command);
    const std::string page = folder + target.substr(0, target.find('#'));
    if (!read || GetFileAttributesA(page.c_str()) == INVALID_FILE_ATTRIBUTES) {
        // Without its project the help knows no page: the project is the one missing.
        Tell(window, "Could not find the help page '" + (read ? page : project) +
                         "'. Installing the program again puts it back.");
        return FALSE;
    }
    const std::size_t hash = target.find('#');
    if (OpenInBrowser(page, hash == std::string::npos ? "" : target.substr(hash))) return TRUE;
    Tell(window, "Could not start a web browser to show the help. Its pages are in the folder '" + folder +
                     "': open '" + target.substr(0, hash) + "' there in any web browser.");
    return FALSE;
}
}  // namespace

BOOL ShowHelp(HWND window, DWORD data, UINT command) {
    if (command == HELP_QUIT) {
        if (HtmlHelpFunction help = LoadedHtmlHelpProcedure()) help(nullptr, nullptr, HH_CLOSE_ALL, 0);
        return TRUE;
    }
    const int setting = static_cast<int>(GetPrivateProfileIntA(AppContext::AppName.CStr(), "Help Viewer", 0,
                                                               AppContext::ProfileFile.CStr()));
    if (ChooseHelpViewer(setting, RunningUnderWine()) == HelpViewer::Browser) return ShowInBrowser(window, data, command);
    return ShowInHtmlHelp(window, data, command);
}
