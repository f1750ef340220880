// Printing the tape on the run's PDF printer (a cups-pdf queue, the default
// printer) and reading the pages back with poppler's pdftotext: what is on
// each page and where, compared with the tape the program shows and the
// layout the printer's metrics give.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>

#include "tests/gui/PellixDriver.h"
#include "tests/gui/UnixHost.h"

using namespace harness;
using namespace pellix_test;

namespace {
constexpr int SelectionRadioId = 1057;  // rad2 of the common print dialog

// One word of a printed page, in points from the page's top left corner.
struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};
using Page = std::vector<Word>;

double Attribute(const std::string& tag, const char* name) {
    const std::size_t at = tag.find(std::string(name) + "=\"");
    return at == std::string::npos ? NAN : std::atof(tag.c_str() + at + std::strlen(name) + 2);
}

std::string Unescape(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& entity : entities)
        for (std::size_t at; (at = text.find(entity.first)) != std::string::npos;)
            text.replace(at, std::strlen(entity.first), entity.second);
    return text;
}

// The pages of `pdftotext -bbox` output.
std::vector<Page> ParseWords(const std::string& html) {
    std::vector<Page> pages;
    for (std::size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
        if (html.compare(at, 6, "<page ") == 0) {
            pages.emplace_back();
        } else if (html.compare(at, 6, "<word ") == 0 && !pages.empty()) {
            const std::size_t close = html.find('>', at);
            const std::size_t end = html.find("</word>", close);
            const std::string tag = html.substr(at, close - at);
            pages.back().push_back(Word{Attribute(tag, "xMin"), Attribute(tag, "yMin"), Attribute(tag, "xMax"),
                                        Attribute(tag, "yMax"), Unescape(html.substr(close + 1, end - close - 1))});
        }
    }
    return pages;
}

// A printed row: the words that share a top, left to right.
struct Row {
    int page;
    double top;
    std::vector<Word> words;
};

std::vector<Row> RowsOf(const std::vector<Page>& pages) {
    std::vector<Row> rows;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::vector<Row> pageRows;
        for (const Word& word : pages[p]) {
            auto row = std::find_if(pageRows.begin(), pageRows.end(),
                                    [&](const Row& r) { return std::fabs(r.top - word.yMin) < 0.5; });
            if (row == pageRows.end()) row = pageRows.insert(pageRows.end(), Row{static_cast<int>(p), word.yMin, {}});
            row->words.push_back(word);
        }
        std::sort(pageRows.begin(), pageRows.end(), [](const Row& a, const Row& b) { return a.top < b.top; });
        for (Row& row : pageRows) {
            std::sort(row.words.begin(), row.words.end(),
                      [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
            rows.push_back(row);
        }
    }
    return rows;
}

// Where the print job must put things, from the default printer's own device
// context and font, in device units; ToPointsX/Y give page coordinates.
struct PaperLayout {
    int dpiX = 0, dpiY = 0, offsetX = 0;
    int marginX = 0, marginY = 0, rowHeight = 0, operatorWidth = 0, rightEdge = 0, lastRowTop = 0;

    double ToPointsX(int x) const { return (x + offsetX) * 72.0 / dpiX; }
    double ToPointsY(int y) const { return y * 72.0 / dpiY; }
    int NameCentre() const { return (rightEdge - marginX) / 2 + marginX; }

    // Page and top of each of `count` lines: two rows below the name, one
    // row each, and a new page at the top margin once a row would start
    // below the last row top allowed.
    std::vector<std::pair<int, int>> Rows(std::size_t count) const {
        std::vector<std::pair<int, int>> rows;
        int page = 0;
        int y = marginY + 2 * rowHeight;
        for (std::size_t i = 0; i < count; ++i) {
            if (y > lastRowTop) {
                ++page;
                y = marginY;
            } else {
                y += rowHeight;
            }
            rows.emplace_back(page, y);
        }
        return rows;
    }
};

PaperLayout DefaultPrinterLayout() {
    PaperLayout layout;
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    if (!PrintDlgA(&dialog) || !dialog.hDC) return layout;
    HDC printer = dialog.hDC;
    TEXTMETRICA font{};
    GetTextMetricsA(printer, &font);
    layout.dpiX = GetDeviceCaps(printer, LOGPIXELSX);
    layout.dpiY = GetDeviceCaps(printer, LOGPIXELSY);
    layout.offsetX = GetDeviceCaps(printer, PHYSICALOFFSETX);
    layout.marginX = layout.dpiX / 2;
    layout.marginY = layout.dpiY / 2;
    layout.rowHeight = font.tmHeight + font.tmExternalLeading;
    layout.operatorWidth = font.tmAveCharWidth * 12 / 4;
    layout.rightEdge = font.tmAveCharWidth * 108 / 4 + layout.marginX;
    layout.lastRowTop = GetDeviceCaps(printer, VERTRES) - layout.rowHeight - layout.marginY;
    DeleteDC(printer);
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    return layout;
}

// A tape line as Copy renders it: the number's text and the operator
// characters without their padding; both empty for a blank line.
struct TapeText {
    std::string number;
    std::string op;
};

std::vector<TapeText> Split(const std::vector<std::string>& copied) {
    std::vector<TapeText> lines;
    for (const std::string& line : copied) {
        const std::size_t tab = line.find('\t');
        std::string op = tab == std::string::npos ? "" : line.substr(tab + 1);
        op.erase(0, op.find_first_not_of(' '));
        lines.push_back(TapeText{line.substr(0, tab), op});
    }
    return lines;
}

class PrintJob : public ::testing::Test {
protected:
    void SetUp() override {
        if (!unixhost::Available() || !std::getenv("CUPS_PDF_OUT")) GTEST_SKIP() << "needs Wine and the PDF queue";
        pdfFolder = unixhost::WindowsPath(std::getenv("CUPS_PDF_OUT"));
        layout = DefaultPrinterLayout();
        ASSERT_GT(layout.dpiX, 0) << "no default printer";
        RemovePdfs();
    }
    void TearDown() override {
        if (pellix.program.Running()) pellix.Close();
        RemoveFile(SettingsFile());
    }

    void Start(const std::string& arguments = "") {
        WriteSettings({{"Tips", "0"}, {"Exit Style", "1"}});
        ASSERT_TRUE(pellix.Start(arguments));
    }

    std::vector<TapeText> Tape() const { return Split(pellix.Tape()); }

    // The window's pixels on the screen after it has been drawn again.
    std::vector<DWORD> Pixels(HWND window) const {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
        pellix.WaitForPainted();
        return WindowPixels(window);
    }

    // Command 16: waits for the print dialog, checks whether it offers
    // Selection, chooses it when asked and presses OK (or Cancel).
    void Print(bool offersSelection, bool chooseSelection, int button = IDOK) {
        PostCommand(pellix.main, IDM_PRINT);
        HWND dialog = WaitForDialog(pellix.program.Id());
        ASSERT_NE(dialog, nullptr) << "no print dialog";
        HWND selection = GetDlgItem(dialog, SelectionRadioId);
        ASSERT_NE(selection, nullptr);
        EXPECT_NE(WindowText(selection).find("Selection"), std::string::npos);
        const bool offered = IsWindowEnabled(selection) != FALSE;
        EXPECT_EQ(offered, offersSelection);
        // Selection can only be chosen when it is offered; else the job is cancelled.
        if (chooseSelection && offered) {
            ProgramProbe probe(selection);
            PostMessageA(selection, BM_CLICK, 0, 0);
            probe.WaitForPosted();
            EXPECT_EQ(SendMessageA(selection, BM_GETCHECK, 0, 0), BST_CHECKED);
        }
        if (chooseSelection && !offered) button = IDCANCEL;
        PressButton(dialog, button);
        ASSERT_TRUE(WaitForNoDialog(pellix.program.Id()));
        pellix.Settle();
    }

    // The first PDF that appears in the queue's folder, once ghostscript has
    // finished it, read back as pages of words; the pages are also rendered
    // as screenshots named `shot`.
    std::vector<Page> PrintedPages(const std::string& shot) {
        std::string pdf;
        WaitUntil([&] { return !(pdf = FirstPdf()).empty(); });
        if (pdf.empty()) {
            ADD_FAILURE() << "no PDF was printed";
            return {};
        }
        const std::string unixPdf = std::string(std::getenv("CUPS_PDF_OUT")) + "/" + pdf;
        const std::string shots = unixhost::UnixPath(ScreenshotFolder());
        // The script first waits, as long as the test waits for anything,
        // until the file is whole; it may then take as long again.
        const int status = scratch.Run(
            "f=" + unixhost::Quote(unixPdf) + "\nend=$(($(date +%s) + " + std::to_string(Patience / 1000) +
                "))\nuntil pdfinfo \"$f\" >/dev/null 2>&1 && tail -c 16 \"$f\" | grep -q EOF; do"
                " [ $(date +%s) -lt $end ] || break; sleep 0.1; done\npdftotext -bbox \"$f\" words.html || exit 1\n" +
                (shots.empty() ? "" : "pdftoppm -png -r 60 \"$f\" " + unixhost::Quote(shots + "/" + shot) + "\n"),
            2 * Patience);
        EXPECT_EQ(status, 0) << scratch.Output();
        return ParseWords(scratch.Read("words.html"));
    }

    bool PdfPrinted() const { return !FirstPdf().empty(); }

    // Prints a page of the test's own on the default queue and waits for its
    // PDF, which is then removed: the queue prints its jobs one after another,
    // so any job the program gave it before has been printed by then.
    bool FlushQueue() {
        scratch.Write("queue-mark.ps", "%!PS-Adobe-3.0\n%%Title: queue-mark\n%%EndComments\nshowpage\n");
        if (scratch.Run("lp -t queue-mark -o raw queue-mark.ps") != 0) {
            ADD_FAILURE() << "lp: " << scratch.Output();
            return false;
        }
        std::string mark;
        const bool printed = WaitUntil([&] { return !(mark = FirstPdf("*queue-mark*.pdf")).empty(); });
        if (printed) DeleteFileA((pdfFolder + "\\" + mark).c_str());
        return printed;
    }

    GUITHREADINFO ThreadState() const {
        Sync(pellix.main);
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(pellix.main, nullptr), &info);
        return info;
    }

    // Checks that `rows` hold the name on the first page and then exactly the
    // numbered `lines`, each on the page and row the layout gives it (blank
    // lines take a row and print nothing), the numbers ending where the
    // operator column starts and the operators inside that column.
    void ExpectPrinted(const std::vector<Row>& rows, const std::string& name, const std::vector<TapeText>& lines) {
        ASSERT_FALSE(rows.empty());
        const Row& nameRow = rows.front();
        EXPECT_EQ(nameRow.page, 0);
        std::string printedName;
        for (const Word& word : nameRow.words) printedName += (printedName.empty() ? "" : " ") + word.text;
        EXPECT_EQ(printedName, name);
        const double nameCentre = (nameRow.words.front().xMin + nameRow.words.back().xMax) / 2;
        EXPECT_NEAR(nameCentre, layout.ToPointsX(layout.NameCentre()), 1.5);

        const double numberRight = layout.ToPointsX(layout.rightEdge - layout.operatorWidth);
        const double edge = layout.ToPointsX(layout.rightEdge);
        const auto places = layout.Rows(lines.size());
        std::size_t next = 1;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].number.empty()) continue;
            SCOPED_TRACE("line " + std::to_string(i) + " " + lines[i].number);
            ASSERT_LT(next, rows.size()) << "missing from the print";
            const Row& row = rows[next++];
            EXPECT_EQ(row.page, places[i].first);
            EXPECT_NEAR(row.top - nameRow.top, layout.ToPointsY(places[i].second - layout.marginY), 0.6);
            ASSERT_EQ(row.words.size(), 2u);
            EXPECT_EQ(row.words[0].text, lines[i].number);
            EXPECT_NEAR(row.words[0].xMax, numberRight, 1.0);
            EXPECT_EQ(row.words[1].text, lines[i].op);
            EXPECT_GE(row.words[1].xMin, numberRight);
            EXPECT_LE(row.words[1].xMax, edge);
        }
        EXPECT_EQ(next, rows.size()) << "more printed than the tape holds";
    }

    Pellix pellix;
    PaperLayout layout;
    unixhost::Scratch scratch;

private:
    static std::string ScreenshotFolder() {
        const char* folder = std::getenv("PELLIX_SCREENSHOTS");
        return folder ? folder : "";
    }
    std::string FirstPdf(const char* pattern = "*.pdf") const {
        WIN32_FIND_DATAA found{};
        HANDLE search = FindFirstFileA((pdfFolder + "\\" + pattern).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return "";
        FindClose(search);
        return found.cFileName;
    }
    void RemovePdfs() const {
        for (std::string pdf; !(pdf = FirstPdf()).empty();)
            if (!DeleteFileA((pdfFolder + "\\" + pdf).c_str())) break;
    }

    std::string pdfFolder;
};

// 200 numbers with blank lines among them, opened as a text file: the tape
// fills several pages, and the file's title heads the first page only.
TEST_F(PrintJob, LongTapePrintsEveryLineOnFurtherPagesWithTheNameOnlyOnTheFirst) {
    std::string text;
    for (int k = 1; k <= 200; ++k) {
        text += (k % 9 == 0 ? "-" : "") + std::to_string(k) + (k % 4 == 0 ? ".25" : "") + "\r\n";
        if (k % 60 == 0) text += "\r\n";
    }
    scratch.Write("Ledger.txt", text);
    const std::string file = scratch.Windows("Ledger.txt");
    Start(file);
    const std::vector<TapeText> lines = Tape();
    ASSERT_GE(lines.size(), 200u) << "the file was not imported";

    Print(/*offersSelection=*/false, /*chooseSelection=*/false);
    const std::vector<Page> pages = PrintedPages("print-long-tape");
    const auto places = layout.Rows(lines.size());
    ASSERT_GE(places.back().first, 1) << "the tape should need a second page";
    EXPECT_EQ(pages.size(), static_cast<std::size_t>(places.back().first + 1));

    char title[MAX_PATH] = {};
    GetFileTitleA(file.c_str(), title, sizeof title);
    ExpectPrinted(RowsOf(pages), title, lines);
    EXPECT_EQ(ThreadState().hwndCapture, nullptr) << "the mouse is still captured";
}

// A file name that the code page cannot spell heads the print as it is.
TEST_F(PrintJob, AFileNameOutsideTheCodePageHeadsThePrintAsItIs) {
    const std::string file = scratch.Windows(u8"Łódź.txt");
    wchar_t wide[MAX_PATH] = L"";
    MultiByteToWideChar(CP_UTF8, 0, file.c_str(), -1, wide, MAX_PATH);
    HANDLE out = CreateFileW(wide, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(out, "12\r\n30\r\n", 8, &written, nullptr);
    CloseHandle(out);
    Start("\"" + file + "\"");
    const std::vector<TapeText> lines = Tape();
    ASSERT_EQ(lines.size(), 2u) << "the file was not imported";
    Print(/*offersSelection=*/false, /*chooseSelection=*/false);
    ExpectPrinted(RowsOf(PrintedPages("print-unicode-name")), u8"Łódź.txt", lines);
}

// With lines selected the dialog offers Selection; choosing it prints those
// lines alone, in consecutive rows under the name, and the tape on screen is
// drawn as before.
TEST_F(PrintJob, SelectionPrintsOnlyTheSelectedLines) {
    Start();
    pellix.Type("12+3=-5+1234.5+");
    const std::vector<TapeText> lines = Tape();
    ASSERT_GE(lines.size(), 7u);
    HWND list = pellix.TapeList();
    std::vector<TapeText> selected;
    for (int index : {0, 2, 3, 6}) {
        SendMessageA(list, LB_SETSEL, TRUE, index);
        selected.push_back(lines[index]);
    }
    // The print dialog takes the focus, and with it the tape's focus
    // rectangle: the tape is compared without the focus on either side.
    PostCommand(pellix.main, IDM_FOCUS_MAIN);
    pellix.Settle();
    const std::vector<DWORD> before = Pixels(list);

    Print(/*offersSelection=*/true, /*chooseSelection=*/true);
    ExpectPrinted(RowsOf(PrintedPages("print-selection")), "Untitled Tape", selected);
    EXPECT_EQ(ThreadState().hwndCapture, nullptr) << "the mouse is still captured";

    // The print job's operator column must not stay in the screen's drawing.
    EXPECT_EQ(Pixels(list), before);
}

TEST_F(PrintJob, CancelledDialogPrintsNothing) {
    Start();
    pellix.Type("12+3=");
    Print(/*offersSelection=*/false, /*chooseSelection=*/false, IDCANCEL);
    ASSERT_TRUE(FlushQueue());
    EXPECT_FALSE(PdfPrinted());
    // ThreadState has synced with the program: a box it opened would show.
    EXPECT_EQ(ThreadState().hwndCapture, nullptr);
    EXPECT_EQ(WaitForDialog(pellix.program.Id(), 500), nullptr) << "cancelling should report nothing";
}

}  // namespace

// A note prints beside its line, left of the number, as the tape shows it.
TEST_F(PrintJob, NotesArePrintedBesideTheirLines) {
    Start();
    pellix.Type("12+30+");
    SendMessageA(pellix.TapeList(), LB_SETSEL, TRUE, 1);
    SendCommand(pellix.main, IDM_NOTE);
    HWND editor = FindWindowExA(pellix.TapeList(), nullptr, "Edit", nullptr);
    ASSERT_NE(editor, nullptr);
    for (wchar_t c : std::wstring(L"Rent\r")) SendMessageW(editor, WM_CHAR, c, 1);
    pellix.Settle();
    ASSERT_EQ(FindWindowExA(pellix.TapeList(), nullptr, "Edit", nullptr), nullptr);

    Print(/*offersSelection=*/false, /*chooseSelection=*/false);
    const std::vector<Row> rows = RowsOf(PrintedPages("print-notes"));
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[2].words.size(), 3u);
    EXPECT_EQ(rows[2].words[0].text, "Rent");
    EXPECT_EQ(rows[2].words[1].text, "30");
    EXPECT_LT(rows[2].words[0].xMax, rows[2].words[1].xMin);
    EXPECT_EQ(rows[1].words.size(), 2u) << "the line without a note prints its number and operator";
}
