/*
 * Loads the help viewer on demand and remembers that it was asked for.
 */
#include "framework/HtmlHelpLibrary.h"

#include "framework/LoadedLibrary.h"

namespace {
bool loaded = false;

const LoadedLibrary& Viewer() {
    static const LoadedLibrary library("hhctrl.ocx");
    // Set even when loading failed; Procedure then still returns null.
    loaded = true;
    return library;
}
}  // namespace

HtmlHelpFunction HtmlHelpProcedure() { return Viewer().Procedure<HtmlHelpFunction>("HtmlHelpA"); }

HtmlHelpFunction LoadedHtmlHelpProcedure() { return loaded ? HtmlHelpProcedure() : nullptr; }
