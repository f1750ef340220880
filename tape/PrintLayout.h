#pragma once
// Where a printed tape goes on the paper, computed from the printer's metrics
// alone, so that the print job only draws what this says: half-inch margins,
// one row per line at the font's height plus its external leading, the
// numbers right-aligned 27 average characters from the left margin, the
// document name centred over them on the first page, and a new page whenever
// the next row would start below the last row top allowed.
#include <cstddef>
#include <vector>

// What the print job reads from the printer's device context and font.
struct PrinterMetrics {
    int pixelsPerInchX;   // LOGPIXELSX
    int pixelsPerInchY;   // LOGPIXELSY
    int pageHeight;       // VERTRES
    int textHeight;       // tmHeight
    int externalLeading;  // tmExternalLeading
    int averageCharWidth; // tmAveCharWidth
};

// The row of one printed line: the page it is on (0 = the first) and the
// top of its rectangle. The rectangle runs from the left margin to the
// layout's right edge.
struct PrintRow {
    int page;
    int top;
};

struct PrintLayout {
    int marginX;
    int marginY;
    int rowHeight;
    // Width of the operator column while the job runs (three average characters).
    int operatorWidth;
    // Right end of the numbers' area, where each line's rectangle ends.
    int rightEdge;
    // The lowest row top a page takes before a new page is started.
    int lastRowTop;
    // Centre and top of the document name, printed on the first page only.
    int nameX;
    int nameY;
    // One row per line, in tape order; blank lines keep theirs empty.
    std::vector<PrintRow> rows;
    int pageCount;
};

PrintLayout LayOutPrint(const PrinterMetrics& metrics, std::size_t lineCount);

// The name a print job and its first page carry: the tape file's title, or
// "Untitled Tape" when the tape has none.
const char* PrintDocumentName(const char* fileTitle);
