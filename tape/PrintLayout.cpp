#include "tape/PrintLayout.h"

PrintLayout LayOutPrint(const PrinterMetrics& metrics, std::size_t lineCount) {
    PrintLayout layout;
    layout.marginX = metrics.pixelsPerInchX / 2;
    layout.marginY = metrics.pixelsPerInchY / 2;
    layout.rowHeight = metrics.textHeight + metrics.externalLeading;
    layout.operatorWidth = metrics.averageCharWidth * 12 / 4;
    layout.rightEdge = metrics.averageCharWidth * 108 / 4 + layout.marginX;
    layout.lastRowTop = metrics.pageHeight - layout.rowHeight - layout.marginY;
    layout.nameX = (layout.rightEdge - layout.marginX) / 2 + layout.marginX;
    layout.nameY = layout.marginY;

    // The name takes the first row and the next two stay empty: each line
    // advances a row before it is drawn, except the first line of a new
    // page, which is drawn at the top margin.
    int page = 0;
    int y = layout.marginY + 2 * layout.rowHeight;
    layout.rows.reserve(lineCount);
    for (std::size_t i = 0; i < lineCount; ++i) {
        if (y > layout.lastRowTop) {
            ++page;
            y = layout.marginY;
        } else {
            y += layout.rowHeight;
        }
        layout.rows.push_back(PrintRow{page, y});
    }
    layout.pageCount = page + 1;
    return layout;
}

const char* PrintDocumentName(const char* fileTitle) {
    return fileTitle && *fileTitle ? fileTitle : "Untitled Tape";
}
