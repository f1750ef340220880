#pragma once
// The HTML Help viewer as a user sees it, in whichever process it runs (it
// runs inside the program that asked for help): its window, the entry its
// contents tree has selected and the tab of its navigation pane that is
// showing. Without the browser engine the page pane stays blank here, so the
// contents tree tells which topic is open: the program marks the topic there.
#include "tests/gui/Harness.h"
#include "tests/gui/RemoteMemory.h"

#include <commctrl.h>

#include <string>

namespace harness {

// The visible help window of the process, or 0.
inline HWND HelpWindowOf(DWORD processId) {
    for (HWND window : WindowsOfProcess(processId, "HH Parent"))
        if (IsWindowVisible(window)) return window;
    return nullptr;
}

inline HWND WaitForHelpWindow(DWORD processId) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = HelpWindowOf(processId)) != nullptr; });
    return found;
}

// The first visible descendant of `window` of a class, or 0.
inline HWND VisibleChild(HWND window, const char* className) {
    for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(window, child, nullptr, nullptr)) {
        char name[64] = "";
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, className) == 0 && IsWindowVisible(child)) return child;
        if (HWND inner = VisibleChild(child, className)) return inner;
    }
    return nullptr;
}

// The text of the contents entry selected in the help window; "" when none is.
inline std::string SelectedContentsEntry(HWND help) {
    HWND tree = VisibleChild(help, "SysTreeView32");
    DWORD_PTR item = 0;
    if (!tree || !SendMessageTimeoutA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0, SMTO_NORMAL, Patience, &item) || !item)
        return "";
    DWORD processId = 0;
    GetWindowThreadProcessId(tree, &processId);
    RemoteMemory memory(processId, sizeof(TVITEMA) + 256);
    TVITEMA request{};
    request.mask = TVIF_TEXT;
    request.hItem = reinterpret_cast<HTREEITEM>(item);
    request.pszText = static_cast<char*>(memory.At(sizeof request));
    request.cchTextMax = 255;
    char text[256] = "";
    DWORD_PTR ok = 0;
    if (!memory.Write(&request, sizeof request) ||
        !SendMessageTimeoutA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(memory.At()), SMTO_NORMAL, Patience,
                             &ok) ||
        !ok || !memory.Read(text, sizeof text - 1, sizeof request))
        return "";
    return text;
}

// The caption of the navigation pane's tab that is showing ("Contents",
// "Search"; its '&' left out); "" when there is none.
inline std::string ShowingTab(HWND help) {
    HWND tabs = VisibleChild(help, "SysTabControl32");
    DWORD_PTR index = 0;
    if (!tabs || !SendMessageTimeoutA(tabs, TCM_GETCURSEL, 0, 0, SMTO_NORMAL, Patience, &index) ||
        static_cast<int>(index) < 0)
        return "";
    DWORD processId = 0;
    GetWindowThreadProcessId(tabs, &processId);
    RemoteMemory memory(processId, sizeof(TCITEMA) + 256);
    TCITEMA request{};
    request.mask = TCIF_TEXT;
    request.pszText = static_cast<char*>(memory.At(sizeof request));
    request.cchTextMax = 255;
    char text[256] = "";
    DWORD_PTR ok = 0;
    if (!memory.Write(&request, sizeof request) ||
        !SendMessageTimeoutA(tabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(memory.At()), SMTO_NORMAL,
                             Patience, &ok) ||
        !ok || !memory.Read(text, sizeof text - 1, sizeof request))
        return "";
    std::string caption;
    for (const char* at = text; *at; ++at)
        if (*at != '&') caption += *at;
    return caption;
}

// The current directory of the driver, and so of the programs it starts, is
// `directory` for as long as the object lives. Wine's viewer marks the open
// topic in its contents dependably only when the current directory is the
// help file's own, where a program started from its shortcut runs.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& directory) {
        GetCurrentDirectoryA(sizeof before_, before_);
        SetCurrentDirectoryA(directory.c_str());
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    ~WorkingDirectory() { SetCurrentDirectoryA(before_); }

private:
    char before_[MAX_PATH] = "";
};

// Closes the help window as its close box does and waits until it is gone.
inline bool CloseHelpWindow(HWND help) {
    PostMessageA(help, WM_CLOSE, 0, 0);
    return WaitUntil([&] { return !IsWindow(help) || !IsWindowVisible(help); });
}

}  // namespace harness
