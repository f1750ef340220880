/*
 * Turns the main window's messages and commands into list box actions, in-place editors, note tips
 * and searches over the lines the base class holds. Sizes come from TapeDrawMetrics, so code that
 * places or draws something relies on MeasureTapeLines having run, which Frame and MeasureItem see
 * to. An edit starts with BeginLineEdit, and the editor is handed to SetLineEditor once its
 * control exists. Steps that rebuild, search or destroy the tape first take an open edit with
 * EndLineEdit. Painting changes no lines itself: it posts commands to the main window and keeps
 * the host's selection flag up to date.
 */
#include "tape/TapeView.h"

#include <memory>

#include "base/MenuChecks.h"
#include "entry/OperatorField.h"
#include "framework/AppContext.h"
#include "framework/ScaleDialogUnits.h"
#include "framework/ScaledSystemFont.h"
#include "resources/ids.h"
#include "tape/FindDialog.h"
#include "tape/LineNumberField.h"
#include "tape/NoteField.h"
#include "tape/NoteText.h"
#include "tape/TapeConfigDialog.h"
#include "tape/TapeLineDrawing.h"

namespace {
// LBS_WANTKEYBOARDINPUT makes the list box hand the characters typed into it
// to the main window (WM_CHARTOITEM), which takes them as calculator keys.
constexpr DWORD ListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                            LBS_EXTENDEDSEL | LBS_WANTKEYBOARDINPUT;
}  // namespace

TapeView::TapeView(TapeHost& tapeHost) : Tape(tapeHost), host(tapeHost) {}

// The qualified name fixes which Destroy runs. It runs here while listWindow and noteTip, which it
// uses, are still alive.
TapeView::~TapeView() { TapeView::Destroy(); }

HWND TapeView::MainHandle() const { return reinterpret_cast<HWND>(host.MainWindow()); }

TapeFrame TapeView::Frame() const {
    // Measuring comes first because the line height is read from TapeDrawMetrics right after.
    // Callers such as Locate thereby refresh the metrics too.
    MeasureTapeLines();
    return {TapeDrawMetrics.itemHeight, ScaleDialogUnits(3, 8) + 2 * GetSystemMetrics(SM_CYBORDER)};
}

// The outer rectangle: 108 units wide at x = 4, the lines and both borders
// high. The list box's border lies inside it, so the lines fill its client
// area exactly.
void TapeView::Locate(int top) {
    x = ScaleDialogUnits(4, 4);
    y = top;
    width = ScaleDialogUnits(108, 4);
    // For example, 10 visible lines of 16 pixels and a border 1 pixel thick give 10 * 16 + 2 = 162
    // pixels.
    height = visibleLines * Frame().lineHeight + 2 * GetSystemMetrics(SM_CYBORDER);
}

WindowRef TapeView::Create(int top) {
    Locate(top);
    HWND box = CreateWindowA("ListBox", "", ListStyle, x, y, width, height, MainHandle(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_TAPE_LIST)), AppContext::instance,
                             nullptr);
    // Nothing is attached yet, so after a failure the listWindow handle stays null, which the
    // other methods test for.
    if (!box) return 0;
    ScaledSystemFont::GiveTo(box);
    // The order matters: the wrapper needs the window before it is attached, and FillListBox needs
    // the attached box to put the lines into.
    listWindow.SetWindow(box, this);
    listWindow.OnHover([this](int index) { ShowNoteTip(index); });
    AttachListBox(&listWindow);
    FillListBox();
    return reinterpret_cast<WindowRef>(box);
}

void TapeView::Move(int top) {
    Locate(top);
    Component::Move(top);
    ShowNewestLines();
}

void TapeView::Rescale() {
    HWND box = listWindow.Handle();
    if (!box) return;
    // An open editor was placed with the old pixel sizes, so its edit is taken before they change.
    EndLineEdit(true, true);
    Locate(y);
    ScaledSystemFont::Renew(box, false);
    // Locate has just measured the lines through Frame, so itemHeight is already the new one.
    // Windows asks for the height of a fixed-height owner-drawn list box only at its creation, so
    // a later change has to be sent to it.
    SendMessageA(box, LB_SETITEMHEIGHT, 0, MAKELPARAM(TapeDrawMetrics.itemHeight, 0));
}

int TapeView::TopShownLine() const { return listWindow.Handle() ? listWindow.TopIndex() : 0; }

void TapeView::ShowFromLine(int index) {
    if (listWindow.Handle()) listWindow.SetTopIndex(index);
}

void TapeView::Destroy() {
    // The edit is taken while the list box still exists. The box is then detached from the base
    // class before its window goes, so that no line change reaches a dead window. When the
    // destructor repeats this after an earlier Destroy, ListBox() is null and the host is not told
    // again.
    EndLineEdit(true, true);
    if (ListBox()) host.SetSelectionFlag(false);
    AttachListBox(nullptr);
    noteTip.Destroy();
    Component::Destroy();
    listWindow.SetWindow(nullptr, nullptr);
}

// This and the two methods below pass a fresh Frame, so the layout counts with the line height of
// the current font.
int TapeView::FitToHeight(int available) { return FitTapeToHeight(*this, available, Frame()); }

int TapeView::LayoutHeight() const { return TapeLayoutHeight(*this, Frame()); }

int TapeView::LinesThatFit(int available) const { return TapeLinesThatFit(available, Frame()); }

// Windows asks for this while CreateWindowA is still running, before listWindow knows its window,
// so nothing here may depend on the list box handle.
void TapeView::MeasureItem(MEASUREITEMSTRUCT& item) {
    MeasureTapeLines();
    item.itemHeight = static_cast<UINT>(TapeDrawMetrics.itemHeight);
}

void TapeView::DrawItem(const DRAWITEMSTRUCT& item) {
    // An empty list box that gets the focus asks for drawing with an itemID of -1. There is no
    // line to draw, and the command is posted so that the focus moves only after this message is
    // done.
    if (static_cast<int>(item.itemID) < 0) {
        PostMessageA(MainHandle(), WM_COMMAND, IDM_FOCUS_MAIN, 0);
        return;
    }
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        RECT rectangle = item.rcItem;
        rectangle.left += TapeDrawMetrics.margin;
        rectangle.right -= TapeDrawMetrics.margin;
        // A line drawn selected while another one is edited was selected
        // behind the editor's back (by a command, or another program): the
        // edit is taken, but once this painting is over, as taking it asks
        // for a recalculation, which repaints the tape.
        if (selected && EditingLine())
            PostMessageA(MainHandle(), WM_COMMAND, IDM_TAKE_LINE_EDIT, static_cast<LPARAM>(IdOf(EditingLine())));
        // The item data is the line's id, not a pointer. An id that Find does not know leaves the
        // item without text.
        if (const TapeLine* line = Find(static_cast<LineId>(item.itemData))) {
            if (selected) {
                const COLORREF background = SetBkColor(item.hDC, GetSysColor(COLOR_HIGHLIGHT));
                const COLORREF text = SetTextColor(item.hDC, GetSysColor(COLOR_HIGHLIGHTTEXT));
                DrawTapeLine(item.hDC, rectangle, *line, true);
                SetBkColor(item.hDC, background);
                SetTextColor(item.hDC, text);
            } else {
                DrawTapeLine(item.hDC, rectangle, *line, true);
            }
            // Notes have a system colour of their own, so high contrast
            // themes them too.
            if (showNotes)
                DrawTapeNote(item.hDC, rectangle, *line, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT));
        }
    }
    // The caret line's focus rectangle: drawn on a repainted line that has
    // the focus, and, as it is drawn by inverting, drawn once more to take it
    // away when the focus alone changes.
    const bool repainted = (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0;
    const bool cuesShown = (item.itemState & ODS_NOFOCUSRECT) == 0;
    if (cuesShown && (repainted ? (item.itemState & ODS_FOCUS) != 0 : (item.itemAction & ODA_FOCUS) != 0))
        DrawFocusRect(item.hDC, &item.rcItem);
    // One selected line is enough to set the flag, but it is cleared only when none is left:
    // dropping one of three selected lines leaves a count of 2 and the flag set.
    if (item.itemAction & ODA_SELECT) {
        if (selected)
            host.SetSelectionFlag(true);
        else if (ListBox() && ListBox()->SelectedCount() == 0)
            host.SetSelectionFlag(false);
    }
}

void TapeView::Suggest(const char* text) {
    CurrentNotice().Show(listWindow.Window(), text, "Suggestion", NoticeStyle::IconInformation);
}

void TapeView::ShowLineMenu(POINT screenPoint) {
    HWND box = listWindow.Handle();
    // A list box does not select on the right button, so a left click is played at the same point.
    // The messages are sent, not posted, so the selection is settled before it is counted below.
    // The button-up must follow, or the box would keep the mouse captured.
    if (box) {
        POINT inBox = screenPoint;
        ScreenToClient(box, &inBox);
        const LPARAM at = MAKELPARAM(inBox.x, inBox.y);
        SendMessageA(box, WM_LBUTTONDOWN, 0, at);
        SendMessageA(box, WM_LBUTTONUP, 0, at);
    }
    if (!box || listWindow.SelectedCount() <= 0) {
        Suggest("Place the mouse over an existing tape line and click the right mouse button.");
        return;
    }
    HMENU menu = LoadMenuA(AppContext::instance, "TAPE_LINE_MENU");
    if (!menu) return;
    // A menu resource loads as a menu bar, which cannot pop up itself, so its first submenu is
    // shown. The chosen command reaches the main window as WM_COMMAND, and destroying the bar
    // frees the submenu as well.
    TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, 0, MainHandle(),
                   nullptr);
    DestroyMenu(menu);
}

void TapeView::ShowLineMenuAtCaret() {
    HWND box = listWindow.Handle();
    const int caret = box ? listWindow.CaretIndex() : -1;
    RECT item{};
    if (caret >= 0) {
        // Setting the caret with FALSE scrolls the line fully into view. It must come before the
        // rectangle is read, as scrolling moves it. A line at 0 to 200 across and 32 to 48 down
        // then gives the point (100, 40).
        SendMessageA(box, LB_SETCARETINDEX, static_cast<WPARAM>(caret), FALSE);
        SendMessageA(box, LB_GETITEMRECT, static_cast<WPARAM>(caret), reinterpret_cast<LPARAM>(&item));
    }
    // Without a line the point lies on no line, which the menu answers with
    // its suggestion.
    POINT point{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(box ? box : MainHandle(), &point);
    ShowLineMenu(point);
}

void TapeView::StartLineEdit(unsigned command) {
    TapeLine* line = BeginLineEdit();
    if (!line) return;
    RECT item{};
    SendMessageA(listWindow.Handle(), LB_GETITEMRECT, static_cast<WPARAM>(IndexOf(line)),
                 reinterpret_cast<LPARAM>(&item));
    SetLineEditor(nullptr);

    const TapeMetrics& m = TapeDrawMetrics;
    // The click is counted from the main window's left edge, while the list box starts 4 units in,
    // as Locate places it.
    const int clickX = lastClickX - ScaleDialogUnits(4, 4);
    const bool clickedOperator = (item.right + m.margin - m.operatorWidth) < clickX;
    // The order of the tests decides: a double click tries the note first, then the operator. The
    // calculated test comes after both, so a calculated line refuses only a change of its number.
    if (command == 0 && OnNote(*line, IndexOf(line), clickX)) {
        OpenNoteEditor(*line);
    } else if (command == IDM_MAKE_BREAK) {
        MakeBreak(*line);
    } else if (command == IDM_MODIFY_OPERATOR || (command == 0 && clickedOperator)) {
        OpenEditor(*line, item, true);
    } else if (IsCalculated(*line)) {
        Suggest("You cannot directly edit calculated values.  Try changing the preceding entries.");
    } else {
        OpenEditor(*line, item, false);
    }
}

void TapeView::MakeBreak(TapeLine& line) {
    // The line stays in its place but loses its operator, both operator characters and its amount.
    // Results below it may have counted that amount, hence the recalculation.
    line.op = TapeOpBreak;
    line.prefix = ' ';
    line.symbol = ' ';
    line.value.Set(0.0);
    host.RequestRecalculation();
}

void TapeView::OpenEditor(TapeLine& line, const RECT& item, bool onOperator) {
    const TapeMetrics& m = TapeDrawMetrics;
    RECT place{};
    place.top = item.top;
    place.bottom = item.top + m.itemHeight;
    std::unique_ptr<LineEditor> editor;
    HWND control = nullptr;
    if (onOperator) {
        // With item.right 200, a margin of 2 and an operator width of 20, this field spans 178 to
        // 198. The number field below ends at 200 - (2 + 20 - 1) = 179, one pixel into that
        // column.
        place.left = item.right - m.margin - m.operatorWidth;
        place.right = place.left + m.operatorWidth;
        const char text[3] = {line.prefix, line.symbol, '\0'};
        auto field = std::make_unique<OperatorField>(text, line.op, MainHandle());
        field->accessibleName = "Operator";
        control = field->Create(listWindow.Handle(), place, ES_CENTER);
        editor = std::move(field);
    } else {
        place.left = item.left + m.margin;
        place.right = item.right - (m.margin + m.operatorWidth - 1);
        auto field = std::make_unique<LineNumberField>(line, MainHandle());
        field->accessibleName = "Number";
        control = field->Create(listWindow.Handle(), place, ES_RIGHT);
        editor = std::move(field);
    }
    // If the control could not be made, `editor` deletes the field on return and the line has no
    // editor.
    if (!control) return;
    SetLineEditor(std::move(editor));
    // Everything is selected, so the first key typed replaces the old text.
    SendMessageA(control, EM_SETSEL, 0, -1);
    SetFocus(control);
}

RECT TapeView::NoteArea(const TapeLine& line, int index, bool& cut) const {
    HWND box = listWindow.Handle();
    RECT item{};
    SendMessageA(box, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    item.left += TapeDrawMetrics.margin;
    item.right -= TapeDrawMetrics.margin;
    cut = false;
    HDC context = GetDC(box);
    if (!context) return RECT{};
    // A context from GetDC starts with the system's default font, so the list box's own font is
    // selected for the widths to match the drawn text. The old font goes back before the release.
    const HGDIOBJ font = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageA(box, WM_GETFONT, 0, 0)));
    RECT room = NoteRoom(context, item, line);
    cut = NoteCut(context, item, line);
    const std::wstring note = WideNote(line.note);
    SIZE size{};
    GetTextExtentPoint32W(context, note.c_str(), static_cast<int>(note.size()), &size);
    // In a room from 20 to 120, a note 30 pixels wide ends the area at 50, while one of 150 leaves
    // it at 120.
    if (room.left + size.cx < room.right) room.right = room.left + size.cx;
    SelectObject(context, font);
    ReleaseDC(box, context);
    return room;
}

bool TapeView::OnNote(const TapeLine& line, int index, int x) const {
    if (!showNotes || line.note.empty()) return false;
    bool cut = false;
    const RECT room = NoteArea(line, index, cut);
    return x >= room.left && x < room.right;
}

void TapeView::ShowNoteTip(int index) {
    const TapeLine* line = index >= 0 ? Find(listWindow.ItemData(index)) : nullptr;
    bool cut = false;
    const RECT room = line && showNotes && !line->note.empty() ? NoteArea(*line, index, cut) : RECT{};
    // Made on first need, as the panels make theirs: no tooltip window
    // exists until a note needs one.
    if (cut && !noteTip.Exists()) noteTip.Create(listWindow.Handle());
    // This is called without a cut note too, so that the tip of the line left before is cleared.
    // `cut` is true only when there is a line, so reading line->note is then valid. The wide text
    // is a temporary that lives just until the call returns.
    noteTip.SetArea(listWindow.Handle(), room, cut ? WideNote(line->note).c_str() : L"");
}

void TapeView::SelectOnly(int index) {
    HWND box = listWindow.Handle();
    // An index of -1 stands for every line, so this clears the selection first. The flag is set
    // directly below because DrawItem sets it only for lines that get painted.
    listWindow.SetSelected(false, -1);
    listWindow.SetSelected(true, index);
    SendMessageA(box, LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
    host.SetSelectionFlag(true);
}

void TapeView::StartNoteEdit() {
    EndLineEdit(true, true);
    TapeLine* target = TargetLine();
    if (!target) {
        CurrentNotice().Show(host.MainWindow(), "No Tape Line to Note!", "Reminder", NoticeStyle::IconInformation);
        return;
    }
    SelectOnly(IndexOf(target));
    // BeginLineEdit works on the selection, which SelectOnly has just narrowed to the target.
    if (TapeLine* line = BeginLineEdit()) OpenNoteEditor(*line);
}

// The editor covers the line up to the operator column: a note is typed at
// the width it may take, and scrolls within it.
void TapeView::OpenNoteEditor(TapeLine& line) {
    RECT item{};
    SendMessageA(listWindow.Handle(), LB_GETITEMRECT, static_cast<WPARAM>(IndexOf(&line)),
                 reinterpret_cast<LPARAM>(&item));
    const TapeMetrics& m = TapeDrawMetrics;
    const RECT place{item.left + m.margin, item.top, item.right - (m.margin + m.operatorWidth),
                     item.top + m.itemHeight};
    SetLineEditor(nullptr);
    auto field = std::make_unique<NoteField>(line.note, MainHandle());
    HWND control = field->Create(listWindow.Handle(), place, ES_LEFT);
    if (!control) return;
    SetLineEditor(std::move(field));
    SendMessageW(control, EM_SETSEL, 0, -1);
    SetFocus(control);
}

void TapeView::FindOnTape(bool again) {
    EndLineEdit(true, true);
    if (!again || searched.empty()) {
        FindDialog dialog(searched);
        if (dialog.Run("FIND_DLG", MainHandle()) != IDOK) return;
    }
    const TapeLine* from = TargetLine();
    // The search begins after the given index, so -1 without a target line makes it begin at the
    // first line. A match while there is no list box is reported as not found, since it cannot be
    // selected.
    const int found = FindLine(searched, from ? IndexOf(from) : -1);
    if (found < 0 || !listWindow.Handle()) {
        CurrentNotice().Show(host.MainWindow(), "Text Not Found on Tape!", "Reminder", NoticeStyle::IconInformation);
        return;
    }
    SelectOnly(found);
    listWindow.Focus();
}

void TapeView::InsertLine() { Insert(std::make_unique<TapeLine>(0.0, TapeOpBlank, 0, ' ')); }

void TapeView::RepaintAfterFormatChange() {
    // Setting a value to itself leaves the amount alone but makes its text again with the current
    // settings.
    for (const std::unique_ptr<TapeLine>& line : Lines()) line->value.Set(line->value.Value());
    if (ListBox()) ListBox()->Repaint();
}

bool TapeView::Configure(int mostLines) {
    TapeConfigDialog dialog(visible, visibleLines, exitStyle, showNotes, mostLines);
    if (dialog.Run("HIST_CONFIG_DLG", MainHandle()) != IDOK) return false;
    CurrentMenuChecks().SetCheck(IDM_TAPE_CONFIG, visible);
    // A hidden tape shows no selection, so the flag must not stay set.
    if (!visible) host.SetSelectionFlag(false);
    Repaint();
    return true;
}
