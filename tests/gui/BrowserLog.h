#pragma once
// What the desktop's browser was given: the stand-in xdg-open that
// tools/e2e.sh puts first in PATH writes each call into the file
// $PELLIX_XDG_LOG (a Linux path). Read back as the page it opens: its
// Windows path and anchor, through the forwarding page that the program
// writes for a page with an anchor.
#include "tests/gui/Harness.h"

#include <cstdlib>
#include <string>

namespace harness {

struct OpenedPage {
    std::string path;    // Windows path of the page
    std::string anchor;  // "#name", or ""
};

// A Linux path as the Windows programs name it: a drive's own folder (its
// link in the prefix's dosdevices) as that drive, anything else under Z:.
inline std::string WindowsPathOf(const std::string& unixPath) {
    const std::size_t dos = unixPath.find("/dosdevices/");
    std::string path = dos != std::string::npos ? unixPath.substr(dos + 12) : "Z:" + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// A file: URL ("file:///tmp/a%20b.htm#x") as the page it names.
inline OpenedPage PageOfUrl(const std::string& url) {
    std::string rest = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    const std::size_t hash = rest.find('#');
    OpenedPage page;
    if (hash != std::string::npos) {
        page.anchor = rest.substr(hash);
        rest.resize(hash);
    }
    std::string decoded;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%' && i + 2 < rest.size()) {
            decoded += static_cast<char>(std::strtol(rest.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            decoded += rest[i];
        }
    }
    page.path = WindowsPathOf(decoded);
    return page;
}

class BrowserLog {
public:
    BrowserLog() {
        const char* log = std::getenv("PELLIX_XDG_LOG");
        if (log) path = WindowsPathOf(log);
    }
    bool Known() const { return !path.empty(); }
    void Clear() const { DeleteFileA(path.c_str()); }

    // Waits for the browser's first call since Clear and gives the page it
    // opens, following a forwarding page to its target; false when none came.
    bool WaitForPage(OpenedPage& page) const {
        std::string calls;
        if (!WaitUntil([&] { return (calls = ReadFile(path)).find('\n') != std::string::npos; })) return false;
        page = PageOfUrl(calls.substr(0, calls.find('\n')));
        const std::string html = ReadFile(page.path);
        const std::size_t forward = html.find("http-equiv=\"refresh\" content=\"0; url=");
        if (forward != std::string::npos) {
            const std::size_t start = html.find("url=", forward) + 4;
            page = PageOfUrl(html.substr(start, html.find('"', start) - start));
        }
        return true;
    }

private:
    std::string path;
};

}  // namespace harness
