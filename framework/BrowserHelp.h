#pragma once
// The help's pages in the desktop's web browser, for systems whose HTML Help
// viewer shows no pages (Wine without its browser engine). The pages are the
// same files the help file is compiled from, installed beside it.
#include <string>

#include "framework/Win32.h"

// True when the program runs under Wine (its ntdll exports wine_get_version).
bool RunningUnderWine();

// Shows page `windowsPath` at `anchor` ("#name", or "" for its top) in the
// desktop's browser. Under Wine through winebrowser, which passes a file on
// to the Linux desktop (xdg-open) but leaves a file: URL with an anchor as
// it is, where a Linux browser cannot open it: a page with an anchor is
// reached through a small page in the temporary folder that forwards to the
// page's Linux path with the anchor. Elsewhere through the program Windows
// opens file: URLs with. Waits a while for winebrowser to say whether it
// found a browser. False when none started.
bool OpenInBrowser(const std::string& windowsPath, const std::string& anchor);
