#pragma once
// The tape's print job (command 16): the print dialog, then one printed row
// per tape line, drawn as on screen (the number right-aligned, the operator
// column after it), under the document name on the first page. Where the
// rows go on the paper is tape/PrintLayout's; this class talks to the printer.
#include <vector>

#include "framework/Win32.h"
#include "tape/PrintLayout.h"
#include "tape/Tape.h"

class TapePrinter {
public:
    // `owner` is the main window: it owns the print dialog and holds the
    // mouse capture while the job runs.
    TapePrinter(const Tape& tape, HWND owner);

    // Asks for a printer with the print dialog (offering Selection only while
    // some line is selected) and prints every line, or only the selected ones
    // when the user chose Selection. Nothing is printed when the dialog is
    // cancelled or the printer refuses the document, and a job whose page the
    // printer refuses is aborted rather than drawn on; the printer's device
    // context and the dialog's blocks are released on every path.
    void Print();

private:
    // Draws the name and `lines` where `layout` puts them, on the started
    // document; false when the printer refused a page.
    bool PrintPages(HDC printer, const char* name, const std::vector<TapeLine*>& lines,
                    const PrintLayout& layout);
    std::vector<TapeLine*> LinesToPrint(bool selectionOnly) const;

    const Tape& tape;
    HWND owner;
};
