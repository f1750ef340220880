#pragma once
// The topics of the help project (the .hhp file shipped beside the help's
// pages): which page each context number opens, read from its [MAP] lines
// ("#define NAME number") and [ALIAS] lines ("NAME=page.htm", optionally
// "page.htm#anchor"). The browser viewer needs it because a browser knows no
// context numbers; the HTML Help viewer reads the same map from the .chm.
#include <map>
#include <string>

class HelpMap {
public:
    // Reads the project's text; lines it cannot read are left out, so a
    // damaged project maps fewer contexts, never a wrong page.
    explicit HelpMap(const std::string& projectText);

    // The page (with its anchor, if any) of context `context`; "" when the
    // project maps none.
    std::string PageOf(unsigned long context) const;

    // The project's default topic ([OPTIONS] "Default topic="), "" when none.
    const std::string& DefaultTopic() const { return defaultTopic; }

private:
    std::map<unsigned long, std::string> pages;
    std::string defaultTopic;
};

// Which viewer shows the help. `setting` is the "Help Viewer" setting:
// 1 the HTML Help viewer, 2 the desktop's web browser, anything else
// automatic: the browser under Wine, whose HTML Help viewer shows no pages,
// the HTML Help viewer everywhere else.
enum class HelpViewer { HtmlHelp, Browser };
HelpViewer ChooseHelpViewer(int setting, bool underWine);

// A file: URL for a Windows path and an optional "#anchor" ("C:\a b\x.htm",
// "#k" -> "file:///C:/a%20b/x.htm#k"). Characters a URL may not hold are
// written as %XX.
std::string FileUrl(const std::string& windowsPath, const std::string& anchor);
