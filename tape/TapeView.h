#pragma once
// The tape as the user sees it: an owner-drawn list box (control 160) at the
// top of the main window, one item per line, with extended selection, the
// tape-line menu on the right button and in-place editing of a line's number
// or operator in a small edit control laid over the line. The main window
// routes the list box's messages and the tape commands here.
#include "framework/Win32.h"
#include "tape/Tape.h"
#include "tape/TapeListWindow.h"
#include "tape/TapeSettings.h"

class TapeView final : public Tape {
public:
    explicit TapeView(TapeHost& host);
    ~TapeView();

    // ---- Its place in the main window ---------------------------------------
    // Creates the list box at `top` and fills it with the lines.
    WindowRef Create(int top) override;
    // Moves the list box to `top` (its height from visibleLines) and shows the
    // newest lines.
    void Move(int top) override;
    // Takes any in-place edit and destroys the list box; the lines stay.
    void Destroy() override;
    // Lines that fit into `available` pixels; hides the tape when none does.
    // Returns the height used (0 when hidden).
    int FitToHeight(int available);
    // The tape's height in the layout, with the gap below it; 0 when hidden.
    int LayoutHeight() const;
    // How many lines the tape could show in `available` pixels (at least 1).
    int LinesThatFit(int available) const;
    // After a change of the dialog base units: takes any in-place edit, the
    // new line height and font and the new size; the next layout moves the
    // list box. Its lines, selection and scroll position stay.
    void Rescale();
    // The index of the top line the list box shows (0 while hidden), and
    // scrolling it so that the line `index` is at the top.
    int TopShownLine() const;
    void ShowFromLine(int index);

    // ---- Messages the main window passes on ---------------------------------
    // WM_MEASUREITEM for control 160.
    void MeasureItem(MEASUREITEMSTRUCT& item);
    // WM_DRAWITEM for control 160. A line drawn selected while another one
    // is edited has the edit taken after the painting (IDM_TAKE_LINE_EDIT is
    // posted): painting itself never ends an edit nor recalculates.
    void DrawItem(const DRAWITEMSTRUCT& item);
    // The right button was pressed at `screenPoint` in a child of the main
    // window: selects the line there and opens "TAPE_LINE_MENU" over it.
    void ShowLineMenu(POINT screenPoint);
    // The menu key or Shift+F10: the same for the caret line, brought into
    // view first, as if the right button were pressed on it.
    void ShowLineMenuAtCaret();

    // ---- Commands -----------------------------------------------------------
    // 371 (edit the number), 372 (edit the operator), 374 (make it a break
    // line and ask for the recalculation) or 0 (a double click: the number or
    // the operator by lastClickX) on the first selected line.
    void StartLineEdit(unsigned command);
    // 35: a blank line before the first selected line, or at the end.
    void InsertLine();
    // Remakes every line's display text and repaints (after a change of
    // decimals, locale, negatives colour or syntax).
    void RepaintAfterFormatChange();

    // ---- Configuration ------------------------------------------------------
    // 211: the "Tape Configuration" dialog, offering 1 to `mostLines` lines;
    // true when it ended with OK (the main window then lays out its parts
    // again).
    bool Configure(int mostLines);
    void ReadTapeSettings() { ::ReadTapeSettings(*this); }
    void WriteTapeSettings() { ::WriteTapeSettings(*this); }

private:
    TapeFrame Frame() const;
    void Locate(int top);
    HWND MainHandle() const;
    void MakeBreak(TapeLine& line);
    void OpenEditor(TapeLine& line, const RECT& item, bool onOperator);
    void Suggest(const char* text);

    TapeHost& host;
    TapeListWindow listWindow;
};
