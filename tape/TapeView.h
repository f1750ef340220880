#pragma once
// The tape as the user sees it: an owner-drawn list box (control 160) at the
// top of the main window, one item per line, with extended selection, the
// tape-line menu on the right button and in-place editing of a line's number
// or operator in a small edit control laid over the line (which a screen
// reader hears as "Number" or "Operator"). The main window
// routes the list box's messages and the tape commands here.
#include <string>

#include "framework/ToolTip.h"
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
    // WM_DRAWITEM for control 160, with the focus rectangle on the caret line
    // while the list box has the focus. A line drawn selected while another one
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
    // line and ask for the recalculation) or 0 (a double click: the note,
    // the number or the operator by lastClickX) on the first selected line.
    void StartLineEdit(unsigned command);
    // 35: a blank line before the first selected line, or at the end.
    void InsertLine();
    // 395: opens the note editor over the target line (TargetLine), which
    // becomes the only selected line first; with no line, a reminder.
    void StartNoteEdit();
    // 396 (`again` false): asks for a text with the "Find" dialog, then
    // finds it; 397 (F3, `again`): finds the last text again, or asks as 396
    // when there is none. The search starts after the target line and goes
    // round the tape; the line found becomes the only selected line and the
    // caret line, scrolled into view. A text on no line is said so.
    void FindOnTape(bool again);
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

    void OpenNoteEditor(TapeLine& line);
    // Whether a click at `x` (list box pixels) on the line at `index` fell
    // on the note it shows.
    bool OnNote(const TapeLine& line, int index, int x) const;
    void SelectOnly(int index);
    // The tip over the line at `index`: its whole note when the line shows
    // it cut, else none.
    void ShowNoteTip(int index);
    // Where the note of the line at `index` is drawn, in list box pixels
    // (its room, or less for a short note), and whether it is cut there.
    RECT NoteArea(const TapeLine& line, int index, bool& cut) const;

    TapeHost& host;
    TapeListWindow listWindow;
    ToolTip noteTip;
    std::string searched;  // the text of the last search
};
