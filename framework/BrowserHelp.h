#pragma once
// The help's pages in the desktop's web browser, for systems whose HTML Help
// viewer shows no pages (Wine without its browser engine). The pages are the
// same files the help file is compiled from, installed beside it.
#include <string>

#include "framework/Win32.h"

// True when the program runs under Wine (its ntdll exports wine_get_version).
bool RunningUnderWine();

// Hands `url` (a file: URL, anchor included) to the desktop's browser:
// through winebrowser, which passes it on to the Linux desktop (xdg-open),
// else to the program Windows opens such URLs with. Waits a while for
// winebrowser to say whether it found a browser. False when none started.
bool OpenInBrowser(const std::string& url);
