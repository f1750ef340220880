// More of MainWindow (app/MainWindow.h), kept apart from MainWindow.cpp for its length.
// The main window's commands: the command table, the routing of key codes and
// edit keys, and the setters behind the configuration commands.
#include <cstdio>
#include <string>

#include "app/MainOptions.h"
#include "app/MainWindow.h"
#include "base/AppGlobals.h"
#include "base/Settings.h"
#include "base/SyntaxGlobals.h"
#include "engine/AddingMachineSyntax.h"
#include "engine/CalculatorSyntax.h"
#include "engine/RpnSyntax.h"
#include "entry/EditField.h"
#include "entry/SyntaxMark.h"
#include "entry/TranslateKey.h"
#include "finance/OpenFinanceDialog.h"
#include "finance/TipsDialog.h"
#include "framework/Dialog.h"
#include "framework/ShowHelp.h"
#include "numbers/NumberGlobals.h"
#include "resources/ids.h"
#include "tape/TapePrinter.h"

namespace {
// DispatchKey tests this before anything else, and IsStep uses the same test, so a key added here
// also stops being an undo step of its own.
bool IsFinanceKey(std::uint16_t code) {
    return code == 'L' || code == 'P' || code == 'D' || code == 'N' || code == 'F' || code == 'I';
}

// M+, MC, MR and MS reach the engine even during an in-place edit: it stores
// from and recalls into the edited field itself.
bool IsMemoryKey(std::uint16_t code) { return code == 'A' || code == 'C' || code == 'R' || code == 'S'; }

// Decimals menu items: 251 as needed, 252..256 none to four.
UINT DecimalsItem(int decimals) { return static_cast<UINT>(IDM_DECIMALS_0 + decimals); }

// An edit control reports the start and end of its selection; with nothing selected both are the
// caret position, so equal ends mean empty.
bool SelectionEmpty(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start == end;
}

// Finds the item by its command id, so the same call serves the menu bar and the system menu, and
// an id the menu does not hold changes nothing.
void Check(HMENU menu, UINT command, bool checked) {
    CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// Whether a command runs as an undo step of its own.
bool IsStep(UINT id, LPARAM lParam) {
    // Undo and Redo walk the recorded steps, so recording them as steps would add to the history
    // they are moving through.
    if (id == IDM_UNDO || id == IDM_REDO) return false;
    // The low word of lParam is a key code only for IDM_KEY_CODE. With it, 'L' gives false and '5'
    // gives true; any other command gives true whatever lParam holds.
    return !(id == IDM_KEY_CODE && IsFinanceKey(LOWORD(lParam)));
}

// What the Edit menu calls a command's step; null for commands that change
// the tape only by taking an in-place edit on the way.
const char* StepLabel(UINT id, LPARAM lParam) {
    using Label = UndoRecorder::Label;
    switch (id) {
    case IDM_NEW: return Label::New;
    case IDM_OPEN: return Label::Open;
    case IDM_CLEAR: return Label::Clear;
    case IDM_CUT: return Label::Cut;
    case IDM_PASTE:
    case IDM_PASTE_NUMBERS: return Label::Paste;
    case IDM_DELETE: return Label::Delete;
    case IDM_INSERT_LINE: return Label::InsertLine;
    case IDM_MAKE_BREAK: return Label::MakeBreak;
    case IDM_REUSE_LINES: return Label::Reuse;
    case IDM_LINE_EDIT_DONE: return Label::Edit;
    // 'u' is the character IDM_REUSE_LINES sends, so the key and the menu item get the same name.
    // Other key codes are named as entries.
    case IDM_KEY_CODE: return LOWORD(lParam) == 'u' ? Label::Reuse : Label::Entry;
    case IDC_TRIG_SIN:
    case IDC_TRIG_COS:
    case IDC_TRIG_TAN:
    case IDC_TRIG_PI:
    case IDC_TRIG_LN: return Label::Entry;
    default: return nullptr;
    }
}
}  // namespace

bool MainWindow::Command(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // Handled ahead of the lock test below, since otherwise the command that sets DemoLock back to
    // 0 would itself be ignored and the lock could not be lifted.
    if (id == IDM_DEMO_LOCK) {
        DemoLock = LOWORD(lParam);
        return true;
    }
    // Returns true so that the sender takes the ignored command as handled.
    if (DemoLock) return true;
    // The step lasts until this function returns and so encloses all that CarryOut does.
    // EditCommand calls Command again from inside CarryOut, so a second Step can be made while
    // this one still exists.
    const UndoRecorder::Step step(IsStep(id, lParam) ? &undo : nullptr, StepLabel(id, lParam));
    return CarryOut(wParam, lParam);
}

// True means that the id is known, not that anything changed: a New that the tape turns down also
// returns true.
bool MainWindow::CarryOut(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    switch (id) {
    case IDM_NEW:
        // The engine is cleared only after the tape agreed. When NewTape returns false, the tape
        // and the calculation in progress must stay together.
        if (tape.NewTape()) engine->ClearAll();
        return true;
    case IDM_OPEN:
        OpenFile(nullptr);
        return true;
    case IDM_CLEAR:
        if (tape.Clear(false)) engine->ClearAll();
        return true;
    case IDM_SAVE:
        tape.WriteTape(0);
        return true;
    case IDM_SAVE_AS:
        tape.WriteTape(1);
        return true;
    case IDM_PRINT:
        TapePrinter(tape, handle).Print();
        return true;
    case IDM_EXIT:
        // Takes the same way out as closing the window, so whatever WM_CLOSE does happens for the
        // menu item too.
        HandleMessage(WM_CLOSE, 0, 0);
        return true;
    case IDM_ALWAYS_ON_TOP:
        SetAlwaysOnTop(!onTop);
        return true;
    case IDM_NEGATIVES_RED:
        SetRedNegatives(!RedNegs);
        return true;
    case IDM_TIPS:
        ToggleTipsAtStartup();
        return true;
    case IDM_SAVE_SETTINGS:
        SaveSettings();
        return true;
    case IDM_CUT:
        // Copy has to come first, because it renders the very lines that DeleteSelected then
        // removes.
        Copy(IDM_COPY);
        tape.DeleteSelected();
        return true;
    case IDM_COPY:
    case IDM_COPY_NUMBERS:
    case IDM_COPY_ENTRY:
        Copy(static_cast<int>(id));
        return true;
    case IDM_PASTE:
    case IDM_PASTE_NUMBERS:
        Paste(static_cast<int>(id));
        return true;
    case IDM_DELETE:
        tape.DeleteSelected();
        return true;
    case IDM_INSERT_LINE:
        tape.InsertLine();
        return true;
    case IDM_SELECT_AT_CARET:
        tape.SelectAtCaret();
        return true;
    case IDM_HELP_STARTED:
    case IDM_HELP_TASKS:
    case IDM_HELP_MENUS:
    case IDM_HELP_KEYBOARD:
    case IDM_HELP_KEY:
        // The command id is passed on as the help context number, so renumbering one of these
        // items also changes the topic it opens.
        ShowHelp(handle, id, HELP_CONTEXT);
        return true;
    case IDM_HELP_CONTENTS:
        ShowHelp(handle, 0, HELP_CONTENTS);
        return true;
    case IDM_HELP_INDEX:
        ShowHelp(handle, 0, HELP_PARTIALKEY);
        return true;
    case IDM_HELP_SEARCH:
        ShowHelp(handle, 0, HELP_COMMAND);
        return true;
    case IDM_ABOUT:
        ShowAbout();
        return true;
    case IDM_TAPE_CONFIG:
        // The limit is worked out afresh for each call, as it depends on the other parts and the
        // monitor. The window is laid out again only when Configure returns true.
        if (tape.Configure(MostTapeLines())) Layout(SW_SHOW, 0);
        return true;
    case IDM_STATISTICS:
        ToggleComponent(statBar);
        return true;
    case IDM_MEMORY:
        ToggleComponent(memBar);
        return true;
    case IDM_FINANCE:
        ToggleComponent(finBar);
        return true;
    case IDM_FUNCTIONS:
        ToggleComponent(funcBar);
        return true;
    case IDM_TRIGONOMETRY:
        ToggleComponent(trigBar);
        return true;
    case IDM_NUMPAD:
        ToggleComponent(numPad);
        return true;
    case IDM_UNITS_PLAIN:
    case IDM_UNITS_SECONDS:
    case IDM_UNITS_MINUTES:
    case IDM_UNITS_HOURS:
    case IDM_UNITS_DAYS:
    case IDM_UNITS_YEARS:
        // SetUnits runs first, so that the line after it stores the normalized Units and not the
        // raw id. The units are stored at once, without waiting for Save Settings.
        SetUnits(static_cast<std::uint16_t>(id));
        CurrentSettings().WriteInt("Units", static_cast<std::int16_t>(Units));
        return true;
    case IDM_DECIMALS_NEEDED:
    case IDM_DECIMALS_0:
    case IDM_DECIMALS_1:
    case IDM_DECIMALS_2:
    case IDM_DECIMALS_3:
    case IDM_DECIMALS_4:
        // The ids must stay consecutive for this subtraction: 251 gives -1 (as needed), 252 gives
        // 0 and 256 gives 4.
        SetDecimals(static_cast<int>(id) - IDM_DECIMALS_0);
        return true;
    case IDM_AUTO_DECIMAL:
        entryLine.ToggleAutoDecimal();
        return true;
    case IDM_SYNTAX_CALC:
    case IDM_SYNTAX_ADDING:
    case IDM_SYNTAX_RPN:
        SetSyntax(static_cast<std::uint16_t>(id));
        return true;
    case IDM_CLEAR_ENTRY:
        // The button's id is also its key code, so one constant both flashes the button and does
        // its work.
        numPad.Flash(IDC_PAD_CLEAR_ENTRY);
        DispatchKey(IDC_PAD_CLEAR_ENTRY);
        return true;
    case IDM_MODIFY_NUMBER:
    case IDM_MODIFY_OPERATOR:
    case IDM_MAKE_BREAK:
        // Make Break asks for the recalculation itself once the line is a break.
        tape.StartLineEdit(id);
        return true;
    case IDM_REUSE_NUMBER:
        engine->RecallLine(tape.FirstSelected());
        return true;
    case IDM_REUSE_LINES:
        // Runs as if 'u' had been typed, which keeps the menu item and the key on one path.
        HandleMessage(WM_CHAR, 'u', 0);
        return true;
    case IDM_DESELECT_ALL:
        tape.DeselectAll();
        return true;
    case IDM_SELECT_ALL:
        tape.SelectAll();
        return true;
    case IDM_UNDO:
    case IDM_REDO:
        UndoOrRedo(id == IDM_REDO);
        return true;
    case IDM_NOTE:
        tape.StartNoteEdit();
        return true;
    case IDM_FIND:
    case IDM_FIND_NEXT:
        tape.FindOnTape(id == IDM_FIND_NEXT);
        return true;
    case IDM_NOTE_EDIT_DONE:
        tape.EndLineEdit(lParam != 0, true);
        return true;
    case IDM_KEY_CUT:
    case IDM_KEY_COPY:
    case IDM_KEY_PASTE:
    case IDM_KEY_CLEAR:
        // The id is handed over as a window message, so these four ids must keep the values of
        // WM_CUT, WM_COPY, WM_PASTE and WM_CLEAR.
        EditCommand(id);
        return true;
    case IDC_TRIG_SIN:
    case IDC_TRIG_COS:
    case IDC_TRIG_TAN:
    case IDC_TRIG_PI:
    case IDC_TRIG_LN:
        // These ids go straight to the engine and not through DispatchKey, so the note has to be
        // tested for here; otherwise a function would be calculated while a note is being typed.
        if (NoteEditing()) {
            MessageBeep(MB_OK);
            return true;
        }
        trigBar.Flash(static_cast<int>(id));
        engine->Input(static_cast<std::uint16_t>(id));
        return true;
    case IDC_TRIG_DEG:
    case IDC_TRIG_RAD:
    case IDC_TRIG_INV:
    case IDC_TRIG_HYP:
        trigBar.HandleMessage(WM_COMMAND, id, 0);
        return true;
    case IDM_KEY_CODE:
        DispatchKey(LOWORD(lParam));
        return true;
    case IDM_FOCUS_MAIN:
        SetFocus(handle);
        return true;
    case IDM_LINE_EDIT_DONE:
        // A nonzero lParam asks for the recalculation, zero for the end of the edit in place.
        if (lParam)
            engine->Recalculate();
        else
            tape.EndLineEdit(false, true);
        return true;
    case IDM_TAKE_LINE_EDIT:
        tape.TakeLineEdit(static_cast<LineId>(lParam));
        return true;
    case IDM_TIP_OF_THE_DAY:
        ShowTipOfTheDay();
        return true;
    default:
        // Notices of the tape's list box arrive as WM_COMMAND too. The answer stays false even for
        // one that ListBoxNotice acts on.
        ListBoxNotice(wParam);
        return false;
    }
}

void MainWindow::ListBoxNotice(WPARAM wParam) {
    // For a control's notice the low word is the control's id and the high word the notification
    // code.
    if (LOWORD(wParam) != IDC_TAPE_LIST) return;
    switch (HIWORD(wParam)) {
    case LBN_DBLCLK:
        // A double-click has no menu command behind it, so 0 is passed where the menu items pass
        // their id.
        tape.StartLineEdit(0);
        break;
    case LBN_SELCHANGE:
        // Selecting on the tape ends an edit in place that is still open.
        if (ActiveEditField) ActiveEditField->EndEdit(true, IDC_PAD_CLEAR_ENTRY, 0);
        break;
    default:
        break;
    }
}

// Toggle alone does not fit the window to its parts; Layout does, and the 0 says that the height
// does not come from a resize by the user.
void MainWindow::ToggleComponent(Component& part) {
    part.Toggle();
    Layout(SW_SHOW, 0);
}

void MainWindow::ShowAbout() {
    Dialog about;
    about.helpContext = IDH_ABOUT_DLG;
    about.Run("ABOUT_DLG", handle);
}

void MainWindow::ShowTipOfTheDay() {
    TipsDialog tips;
    tips.Run("TIPS_DLG", handle);
    // A tip opened from a command counts as this run's tip as well, so none is still due at the
    // first showing.
    showTips = false;
}

// The order of the tests decides who gets a key. 'A' is typed into an open note, but goes to the
// engine while a number is edited; '5' goes to whichever field is open, and to the engine when
// there is none.
void MainWindow::DispatchKey(std::uint16_t code) {
    if (IsFinanceKey(code)) {
        OpenFinanceDialog(code, *engine, entryLine.Field().GetValue(), handle);
        return;
    }
    // A note takes every character and calculates nothing.
    if (NoteEditing()) {
        // WM_CHAR takes a one-byte character here. Larger codes are button ids, such as those of
        // the trigonometry bar, and cannot be typed into a note.
        if (code <= 0xFF)
            SendMessageA(ActiveEditField->handle, WM_CHAR, code, 0);
        else
            MessageBeep(MB_OK);
        return;
    }
    // A trigonometry button clicked during an in-place edit is no character
    // the field could take; it works on the entry's value as its key does.
    if (ActiveEditField && !IsMemoryKey(code) && code <= 0xFF) {
        SendMessageA(ActiveEditField->handle, WM_CHAR, code, 0);
        return;
    }
    // Reached when no field is open, and during a number or operator edit by memory keys and by
    // codes above 0xFF.
    engine->Input(code);
}

bool MainWindow::NoteEditing() const {
    // The tests run from left to right: Kind is asked only of a field that exists and has a
    // window.
    return ActiveEditField && ActiveEditField->handle && ActiveEditField->Kind() == EditField::NoteKind;
}

// The caller's code is changed in place, so what it dispatches afterwards is the translated key.
// '.' returns early and keeps its value.
void MainWindow::FlashKey(std::uint16_t& code) {
    if (code == '.') {
        numPad.Flash(IDC_PAD_DECIMAL);
        return;
    }
    // The cast to unsigned char keeps codes above 0x7F in one byte. Where char is signed, 0xE9 is
    // -23 and would otherwise widen to 0xFFE9, which matches no character.
    code = static_cast<unsigned char>(TranslateKey(static_cast<char>(code)));
    const int id = code;
    // The code does not tell which panel holds its button, so all five are given it.
    numPad.Flash(id);
    finBar.Flash(id);
    funcBar.Flash(id);
    trigBar.Flash(id);
    memBar.Flash(id);
}

// An open field gets the message directly. Without one, the message becomes an Edit menu command
// and runs through Command, so it is recorded for undo like the menu item.
void MainWindow::EditCommand(UINT message) {
    if (ActiveEditField && ActiveEditField->handle) {
        HWND control = ActiveEditField->handle;
        // Del with nothing selected deletes the character at the caret.
        if (message == WM_CLEAR && SelectionEmpty(control))
            SendMessageA(control, WM_KEYDOWN, VK_DELETE, 0);
        else
            SendMessageA(control, message, 0, 0);
        return;
    }
    // WM_CUT, WM_COPY, WM_PASTE and WM_CLEAR are consecutive, and the menu ids must follow in the
    // same order. WM_PASTE is WM_CUT + 2, which gives IDM_CUT + 2, the Paste item 33.
    const UINT command = IDM_CUT + (message - WM_CUT);
    // Copy falls back to the entry when no line is selected; the others need
    // their menu item enabled (and unchecked).
    if (command == IDM_COPY || GetMenuState(MainMenu, command, MF_BYCOMMAND) == 0) Command(command, 0);
}

void MainWindow::UndoOrRedo(bool redo) {
    if (ActiveEditField && ActiveEditField->handle) {
        // A standard edit control keeps a single undo level, and a second WM_UNDO reverses the
        // first. The same message therefore serves for Undo and Redo.
        SendMessageA(ActiveEditField->handle, WM_UNDO, 0, 0);
        return;
    }
    if (redo)
        undo.Redo();
    else
        undo.Undo();
}

void MainWindow::UpdateUndoItems() {
    const UndoHistory& history = undo.History();
    const std::string undoText = history.UndoItemText();
    const std::string redoText = history.RedoItemText();
    // ModifyMenuA replaces the whole item, so the id has to be given again or the next call could
    // not find it. Text and enabled state are set together.
    ModifyMenuA(MainMenu, IDM_UNDO, MF_BYCOMMAND | MF_STRING | (history.UndoCount() ? MF_ENABLED : MF_GRAYED),
                IDM_UNDO, undoText.c_str());
    ModifyMenuA(MainMenu, IDM_REDO, MF_BYCOMMAND | MF_STRING | (history.RedoCount() ? MF_ENABLED : MF_GRAYED),
                IDM_REDO, redoText.c_str());
}

void MainWindow::SetDecimals(int value) {
    const std::int16_t decimals = NormalDecimals(value);
    // The old item is unchecked while Decimals still holds the old value, and before the new one
    // is checked. Choosing the current setting again thus leaves its item checked; the reverse
    // order would clear it.
    Check(MainMenu, DecimalsItem(Decimals), false);
    Check(MainMenu, DecimalsItem(decimals), true);
    Decimals = decimals;
    tape.RepaintAfterFormatChange();
    NumberField& entry = entryLine.Field();
    // The value is set to itself to have the entry shown again under the new Decimals, which must
    // be assigned by then.
    entry.SetValue(entry.GetValue(), 1);
}

void MainWindow::SetSyntax(std::uint16_t id) {
    const std::uint16_t syntax = NormalSyntax(id);
    // SyntaxId still names the old engine here. Unchecking before checking keeps the mark when the
    // same syntax is chosen again.
    Check(MainMenu, SyntaxId, false);
    Check(MainMenu, syntax, true);
    // The old engine is destroyed before the new one is built, so two never share the tape, and
    // while SyntaxId still has the old value. Until the assignment below engine is null, so
    // nothing called in between may use it.
    engine.reset();
    SyntaxId = syntax;
    MemBar& memory = memBar.Memory();
    NumberField& entry = entryLine.Field();
    TrigBar& trig = trigBar.State();
    if (syntax == SyntaxIds::AddingMachine)
        engine = std::make_unique<AddingMachineSyntax>(tape, memory, entry, trig);
    else if (syntax == SyntaxIds::Rpn)
        engine = std::make_unique<RpnSyntax>(tape, memory, entry, trig);
    else
        engine = std::make_unique<CalculatorSyntax>(tape, memory, entry, trig);
    tape.RepaintAfterFormatChange();
    // The mark combines syntax and units, so SetSyntax and SetUnits each renew it, after their own
    // global has changed.
    entryLine.SetMark(SyntaxMark::Text(SyntaxId, Units));
}

void MainWindow::SetUnits(std::uint16_t id) {
    // Units holds the menu id itself, so it can be used to uncheck the old item and, once
    // normalized, to check the new one.
    Check(MainMenu, Units, false);
    Units = NormalUnits(id);
    Check(MainMenu, Units, true);
    NumberField& entry = entryLine.Field();
    // Read before SetFormat changes the number's format and written back after it, so the entry is
    // carried over into the new units.
    const double value = entry.GetValueInUnits();
    entry.number.SetFormat(Units);
    entry.SetValue(value, 1);
    entryLine.SetMark(SyntaxMark::Text(SyntaxId, Units));
}

void MainWindow::SetAlwaysOnTop(bool flag) {
    onTop = flag;
    // The position and size given as zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE; only
    // the place in the stacking order changes.
    SetWindowPos(handle, flag ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Check(MainMenu, IDM_ALWAYS_ON_TOP, flag);
    // The system menu has an item with the same id, and both must show the same state.
    Check(systemMenu, IDM_ALWAYS_ON_TOP, flag);
}

void MainWindow::SetRedNegatives(bool flag) {
    // Set before the repaint, which has to find the new value.
    RedNegs = flag;
    tape.RepaintAfterFormatChange();
    Check(MainMenu, IDM_NEGATIVES_RED, flag);
}

void MainWindow::ToggleTipsAtStartup() {
    // The comparison with 0 does the flip: a stored 1, or no entry at all, gives false and writes
    // "0"; a stored 0 gives true and writes "1".
    const bool tips = CurrentSettings().ReadInt("Tips", 1) == 0;
    CurrentSettings().WriteString("Tips", tips ? "1" : "0");
    Check(MainMenu, IDM_TIPS, tips);
}

void MainWindow::SaveSettings() {
    MainOptions options;
    const RECT frame = WindowFrame();
    // Only the corner is stored, since Layout works out the size from the parts shown.
    options.left = frame.left;
    options.top = frame.top;
    options.onTop = onTop;
    options.syntax = SyntaxId;
    options.redNegatives = RedNegs;
    options.decimals = Decimals;
    options.units = Units;
    WriteMainOptions(options);

    // The parts write their own settings, so a new part that keeps any needs its call added here.
    tape.WriteTapeSettings();
    statBar.WriteSettings();
    memBar.WriteSettings();
    entryLine.WriteAutoDec();
    finBar.WriteSettings();
    funcBar.WriteSettings();
    trigBar.WriteSettings();
    numPad.WriteSettings();
}
