/*
 * Takes a print job from the dialog to the end of the document. Print asks for a printer, starts
 * the document, gathers the lines and has them laid out for that printer's metrics; PrintPages
 * then draws them row by row. What must be undone afterwards sits in scope objects, so the early
 * returns need no cleanup of their own. Line drawing reads its operator width from the shared
 * TapeDrawMetrics, so that value is swapped for the length of the job. Once StartDocW has
 * succeeded, the result of PrintPages decides between EndDoc and AbortDoc.
 */
#include "tape/TapePrinter.h"

#include <cstring>
#include <string>

#include "framework/CommonDialogLibrary.h"
#include "framework/WideText.h"
#include "tape/TapeLineDrawing.h"
#include "tape/WaitCursor.h"

namespace {
// The print dialog and what it hands back: the printer's device context and
// the device mode and names blocks, all released when the job is over,
// whichever way it ends.
class PrintDialog {
public:
    PrintDialog(HWND owner, bool offerSelection) {
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        // PD_RETURNDC has the dialog create the device context that Run checks and the destructor
        // deletes. PD_USEDEVMODECOPIES leaves multiple copies to the printer driver, so the pages
        // are sent only once.
        dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_USEDEVMODECOPIES;
        if (!offerSelection) dialog.Flags |= PD_NOSELECTION;
        dialog.nCopies = 1;
    }
    ~PrintDialog() {
        if (dialog.hDC) DeleteDC(dialog.hDC);
        if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
        if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    }
    // A copy would hold the same handles, and they would be released twice.
    PrintDialog(const PrintDialog&) = delete;
    PrintDialog& operator=(const PrintDialog&) = delete;

    // False when the user cancelled or no printer could be had.
    bool Run() {
        const auto printDlg = CommonDialog<decltype(&PrintDlgA)>("PrintDlgA");
        return printDlg && printDlg(&dialog) && dialog.hDC;
    }
    HDC Printer() const { return dialog.hDC; }
    bool SelectionChosen() const { return (dialog.Flags & PD_SELECTION) != 0; }

private:
    PRINTDLGA dialog{};
};

// The line drawing's operator column at the printer's width while a job
// runs; the screen's width comes back afterwards.
class OperatorWidthScope {
public:
    explicit OperatorWidthScope(int width) : saved(TapeDrawMetrics.operatorWidth) {
        TapeDrawMetrics.operatorWidth = width;
    }
    ~OperatorWidthScope() { TapeDrawMetrics.operatorWidth = saved; }
    OperatorWidthScope(const OperatorWidthScope&) = delete;
    OperatorWidthScope& operator=(const OperatorWidthScope&) = delete;

private:
    int saved;
};

PrinterMetrics MetricsOf(HDC printer) {
    TEXTMETRICA font{};
    GetTextMetricsA(printer, &font);
    return PrinterMetrics{GetDeviceCaps(printer, LOGPIXELSX), GetDeviceCaps(printer, LOGPIXELSY),
                          GetDeviceCaps(printer, VERTRES),   font.tmHeight,
                          font.tmExternalLeading,            font.tmAveCharWidth};
}
}  // namespace

TapePrinter::TapePrinter(const Tape& printedTape, HWND mainWindow) : tape(printedTape), owner(mainWindow) {}

void TapePrinter::Print() {
    const TapeListBox* box = tape.ListBox();
    // Declared before the other scope objects and so destroyed after them: the device context is
    // still there for EndDoc or AbortDoc.
    PrintDialog dialog(owner, box && box->SelectedCount() > 0);
    if (!dialog.Run()) return;

    HDC printer = dialog.Printer();
    const char* name = PrintDocumentName(tape.file.title.Text());
    // The file's name in UTF-16, as it is, for the job and the page header.
    const std::wstring wideName = WideProgramText(name, std::strlen(name));
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = wideName.c_str();
    if (StartDocW(printer, &document) <= 0) return;

    WaitCursorScope wait(reinterpret_cast<WindowRef>(owner));
    const std::vector<TapeLine*> lines = LinesToPrint(dialog.SelectionChosen());
    const PrintLayout layout = LayOutPrint(MetricsOf(printer), lines.size());
    // Must be in place before PrintPages, which draws with the width found in TapeDrawMetrics.
    OperatorWidthScope width(layout.operatorWidth);
    if (PrintPages(printer, name, lines, layout)) {
        EndDoc(printer);
    } else {
        AbortDoc(printer);
    }
}

// The pointers are borrowed from the tape, so its lines must stay alive until the job is over.
std::vector<TapeLine*> TapePrinter::LinesToPrint(bool selectionOnly) const {
    std::vector<TapeLine*> lines;
    if (selectionOnly) {
        tape.SelectedLines(lines);
        return lines;
    }
    lines.reserve(tape.Lines().size());
    for (const auto& line : tape.Lines()) lines.push_back(line.get());
    return lines;
}

// `layout` must have been made for as many lines as are passed, since rows[i] places lines[i].
// With no lines, one page with just the name is printed.
bool TapePrinter::PrintPages(HDC printer, const char* name, const std::vector<TapeLine*>& lines,
                             const PrintLayout& layout) {
    if (StartPage(printer) <= 0) return false;
    // Centred alignment makes nameX the middle of the name. The setting stays on the device
    // context, so the former one is put back before any line is drawn.
    const UINT align = SetTextAlign(printer, TA_CENTER | TA_TOP);
    const std::wstring wideName = WideProgramText(name, std::strlen(name));
    TextOutW(printer, layout.nameX, layout.nameY, wideName.c_str(), static_cast<int>(wideName.size()));
    SetTextAlign(printer, align);

    int page = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PrintRow& row = layout.rows[i];
        // Page 0 is already open, so rows on pages 0, 0, 1 cause one page change, just before the
        // third line.
        if (row.page != page) {
            if (EndPage(printer) <= 0 || StartPage(printer) <= 0) return false;
            page = row.page;
        }
        const RECT rectangle{layout.marginX, row.top, layout.rightEdge, row.top + layout.rowHeight};
        DrawTapeLine(printer, rectangle, *lines[i], false);
        if (tape.showNotes) DrawTapeNote(printer, rectangle, *lines[i], CLR_INVALID);
    }
    return EndPage(printer) > 0;
}
