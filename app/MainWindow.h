#pragma once
// The calculator's one top-level window. It owns everything the user sees,
// stacked from top to bottom: the tape, the memory and statistics bars, the
// entry line, the functions, trigonometry and financial bars and the number
// pad; and the engine of the current syntax. The window has a fixed width;
// its height follows from the parts that are shown and the number of tape
// lines, so a resize by the user only changes the number of tape lines.
//
// Every user action ends as a WM_COMMAND to this window: menu items,
// accelerators, panel buttons and typed characters (command 2000 with the key
// code), and the internal commands of the tape, the edit fields and the
// guided demonstration. So each command is one user action for undo: it runs
// as one undo step, and Undo and Redo put back the document before it.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Syntax.h"
#include "engine/UndoRecorder.h"
#include "entry/EntryLine.h"
#include "entry/FinBar.h"
#include "entry/FuncBar.h"
#include "entry/MemBarPanel.h"
#include "entry/NumPad.h"
#include "entry/StatBar.h"
#include "entry/TrigBarPanel.h"
#include "framework/Window.h"
#include "tape/TapeView.h"

class CrashRecovery;
struct RecoveredTape;

// The main window and its menu, for every part that sends commands or checks
// menu items; set by MainWindow::Create.
extern HWND MainWindowHandle;
extern HMENU MainMenu;

class MainWindow final : public Window, private UndoHost {
public:
    // Posted to the window itself to keep the tape in the recovery file.
    static constexpr UINT KeepTapeMessage = WM_APP;

    MainWindow();
    ~MainWindow();

    // ---- Start-up and the window --------------------------------------------
    // Creates the window (hidden, not yet sized) at its stored position and
    // applies the stored settings. 0 when the window could not be created
    // (the framework has said so).
    HWND Create();
    // Registers the class AppName once unless another copy of the program
    // runs; null (after a message) when registration fails.
    const char* ClassName() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Creates, moves or destroys the parts' windows, sizes the window to fit
    // them and shows it. newClientHeight is the height the user resized the
    // client area to (0: none): the tape then shows as many lines as fit.
    void Layout(int showCommand, int newClientHeight);
    // Destroys the parts' windows and then the window, which ends the program.
    void CloseComponents();
    // Reads the locale's decimal and thousands characters from WIN.INI; with
    // refresh, shows the tape, the entry and the number pad in them again.
    void ReadInternational(bool refresh);
    // The file named on the command line (null: the one the open dialog
    // gives): a tape file is loaded and continued in the syntax it was made
    // in, any other file imported as text and continued.
    void OpenFile(const char* name);

    // ---- Commands -----------------------------------------------------------
    // Carries out a command as one undo step (Undo and Redo, and a financial
    // key, whose calculator records its own steps, as none); false for an id
    // it does not know. While the demo lock is on, everything but 2002 is
    // taken and ignored.
    bool Command(WPARAM wParam, LPARAM lParam);
    // A key code: financial keys open their calculators, memory keys go to the
    // engine, anything else goes to the field being edited in place or else
    // to the engine.
    void DispatchKey(std::uint16_t code);
    // Flashes the panel buttons of a typed character, which is replaced by its
    // key code ('.' only flashes the decimal point button).
    void FlashKey(std::uint16_t& code);
    // Whether the note editor is open: then keys and buttons type into it.
    bool NoteEditing() const;
    // Cut, copy, paste and clear keys (WM_CUT..WM_CLEAR): to the field being
    // edited in place, or as the Edit menu's command when that is enabled.
    void EditCommand(UINT message);

    // ---- Settings behind the configuration commands -------------------------
    // 0..4 fixed decimals; -1 or 100 (and any value outside the menu) as needed.
    void SetDecimals(int value);
    // 261 calculator, 262 adding machine, 263 RPN (any other id: calculator).
    // Makes a new engine on the same tape; the entry shows 0.
    void SetSyntax(std::uint16_t id);
    // 241 plain numbers, 2421..2425 times (any other code: plain numbers).
    void SetUnits(std::uint16_t id);
    void SetAlwaysOnTop(bool flag);
    void SetRedNegatives(bool flag);
    // Flips the stored "Tips" setting at once; this run's tip is not affected.
    void ToggleTipsAtStartup();
    // Writes the window's position and every setting the parts keep.
    void SaveSettings();

    // ---- Clipboard ----------------------------------------------------------
    // 32 Copy and 361 Copy Only Numbers: the selected lines in three formats,
    // or the entry as text when none is selected; 362 Copy Entry: the entry.
    void Copy(int id);
    // 33 Paste and 363 Paste Only Numbers: tape lines from another window, or
    // else text, entered as new tape entries.
    void Paste(int id);
    // Puts `size` bytes on the (open) clipboard as `format`; the clipboard owns
    // the block from then on. Returns it, or 0 (after a message).
    HGLOBAL PutClipboardBlock(UINT format, const void* data, std::size_t size);
    // Paste and Paste Only Numbers are enabled while the clipboard has text.
    void UpdatePasteItems();

    // ---- Crash recovery (app/MainWindowRecovery.cpp) -------------------------
    // Offers the tape that a run which did not close normally left in
    // `recovery` (restoring its lines, entry, file name and flags when the
    // user wants it), then keeps the tape and the entry there after every
    // change from now on. Called once, before the first layout.
    void StartRecovery(CrashRecovery& recovery);

private:
    // The window's outer rectangle on the screen; while minimized, the one it
    // has when restored.
    RECT WindowFrame() const;
    void ToggleComponent(Component& part);
    void ShowAbout();
    void ShowTipOfTheDay();
    void ListBoxNotice(WPARAM wParam);
    void TrigFunction(std::uint16_t id);
    void HandleChar(std::uint16_t character);
    void ParentNotify(WPARAM wParam, LPARAM lParam);
    void TrackingLimits(MINMAXINFO& limits) const;
    void WinIniChanged(LPARAM section);
    // The locale's grouping character as number text holds it (WIN.INI
    // "Intl" "sThousand"): itself when the code page has it, else a stand-in
    // that WideText shows as the real one. NUL when the locale has none.
    static char ReadGroupingCharacter();
    bool CarryOut(WPARAM wParam, LPARAM lParam);
    // 393 Undo and 394 Redo: while a field is edited in place its own typing,
    // otherwise the tape's steps.
    void UndoOrRedo(bool redo);
    // The Edit menu's Undo and Redo items name their steps, grayed without one.
    void UpdateUndoItems();
    // What the undo recorder asks of the window.
    Syntax& Engine() override { return *engine; }
    void SelectSyntax(std::uint16_t syntaxId) override { SetSyntax(syntaxId); }
    void HistoryChanged() override { UpdateUndoItems(); }
    // The window was moved to a monitor of `dpi`: takes the `suggested`
    // rectangle's place, the new units and fonts, and lays its parts out
    // again with the tape's scroll position and selection kept.
    void DpiChanged(int dpi, const RECT& suggested);
    // The client height the parts need once the tape shows no more lines
    // than fit the monitor's work area; stacks the parts.
    int StackOnScreen(Component* const* order, std::size_t count, const RECT& work);
    void Restore(RecoveredTape& restored);
    // After a tape was loaded: when it holds lines made in another syntax
    // (0: none known), switches the engine and the Syntax menu to that one,
    // leaving the setting alone. True when it switched; the new engine has
    // then still to continue the tape.
    bool AdoptSyntax(std::uint16_t syntaxId);
    // The most lines the tape can show with the whole window on its
    // monitor's work area, the other parts as they are.
    int MostTapeLines() const;
    // Asks for the tape to be kept once the messages being handled now are
    // done: a command, or a whole batch of them, is written once.
    void RequestCheckpoint();
    void Checkpoint();

    // Fields in the order the program's other parts know them.
    std::unique_ptr<Syntax> engine;
    EntryLine entryLine;
    FinBar finBar;
    FuncBar funcBar;
    TapeView tape;
    MemBarPanel memBar;
    NumPad numPad;
    bool onTop = false;
    // The tip of the day is shown at the first showing of the window.
    bool showTips = false;
    StatBar statBar;
    HMENU systemMenu = nullptr;
    TrigBarPanel trigBar;
    // The smallest height the user may drag the window to; 0 before the first layout.
    int minTrackHeight = 0;
    // The steps of the tape, the entry line and the engine.
    UndoRecorder undo;
    // Where the tape is kept for the next start (null: nowhere), and whether
    // a checkpoint is on its way.
    CrashRecovery* recovery = nullptr;
    bool checkpointPending = false;
    // Set between WM_ENTERMENULOOP and WM_EXITMENULOOP: a menu of the window
    // is open, the menu bar's or a popup one (which Wine does not report as
    // the thread's menu mode).
    bool inMenuLoop = false;
};
