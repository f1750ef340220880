#pragma once
// The adding machine's paper roll: the tape lines in order, oldest first, at
// most TapeCapacity of them, with the current position from which a
// recalculation starts. While the tape is shown its list box holds exactly
// these lines, one item per line, and the tape keeps it in step. The tape is a
// part of the main window (key "History", command 211); the shell's derived
// class makes its list box (Create) and hands it over with AttachListBox.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "base/Component.h"
#include "entry/LineEditor.h"
#include "framework/WorkingFile.h"
#include "tape/TapeHost.h"
#include "tape/TapeLine.h"
#include "tape/TapeListBox.h"
#include "tape/TapeRendering.h"

constexpr int TapeCapacity = 300;

class Tape : public Component {
public:
    using LineList = std::list<std::unique_ptr<TapeLine>>;

    explicit Tape(TapeHost& host);
    ~Tape();
    Tape(const Tape&) = delete;
    Tape& operator=(const Tape&) = delete;

    // ---- Changing the lines -------------------------------------------------
    // Adds the line at the end (after a separator line when the previous
    // append was a total and this line shows something), dropping the oldest
    // line when full, and scrolls the newest line into view, where the list
    // box's caret goes too. Always true.
    bool Append(std::unique_ptr<TapeLine> line);
    // Puts the line before the first selected line, or appends it when none is
    // selected. False (with a warning box, tape unchanged) when the first line
    // is selected and the tape is full.
    bool Insert(std::unique_ptr<TapeLine> line);
    // Takes any in-place edit, removes the selected lines, moves the current
    // position to the line before the first of them (or the first line) and
    // requests a recalculation. Nothing is removed when nothing is selected.
    void DeleteSelected();
    // Drops any in-place edit, deals with unsaved contents (ConfirmDiscard)
    // unless skipConfirmation, and empties the tape. False when cancelled.
    bool Clear(bool skipConfirmation);
    // Destroys every line (and any in-place editor); the list box is untouched.
    void DeleteAll();

    // ---- Selection (through the list box; none while it does not exist) -----
    // Fills `out` with the selected lines in tape order; returns their count.
    int SelectedLines(std::vector<TapeLine*>& out) const;
    // The selected line with the lowest index, or null.
    TapeLine* FirstSelected() const;
    // Select All / Deselect All / select the caret's line alone (command 40) /
    // select the top visible line alone (Tab). Each gives the list box the
    // focus and updates the program's selection flag; nothing happens while
    // the list box does not exist or is empty.
    void SelectAll();
    void DeselectAll();
    void SelectAtCaret();
    void SelectTopLine();

    // ---- Recalculation ------------------------------------------------------
    // Moves the current position to the first line inserted since the last
    // call (to the first line when that one has left the tape; nowhere when
    // nothing was inserted) and forgets it. Returns it, or null when there was
    // none or it has gone.
    TapeLine* SeekFirstInserted();
    // Position moves. Each returns the line now at the current position, or
    // null when the position is past the end (an empty tape, or moving on from
    // the last line). SeekPrevious from the first line stays there.
    TapeLine* SeekFirst();
    TapeLine* SeekNext();
    TapeLine* SeekPrevious();
    // Moves the position to `line`; false (position unchanged) when it is not
    // on the tape.
    bool SeekLine(const TapeLine* line);
    // The line at the current position, or null past the end.
    TapeLine* Current() const;
    // Moves the position to the first line of the segment to replay: the line
    // after the nearest break line at or before the position (the last line
    // stands for a position past the end), or the first line when there is no
    // such break. Returns that line, or null when none is left.
    TapeLine* SeekSegmentStart();
    // Totals and subtotals (op 'T', 's'), RPN operand lines (symbol 'E' after a
    // non-blank prefix) and percentage lines ('%' after a non-blank prefix):
    // lines whose values the engine rewrites when replaying.
    static bool IsCalculated(const TapeLine& line);
    // Repaints the list box, when it exists, without remaking the lines'
    // display texts.
    void Repaint();

    // ---- In-place editing of a line -----------------------------------------
    // Starts an edit: takes any running one, then makes the first selected
    // line the line being edited and clears the selection. Returns that line,
    // or null (nothing happens) when none is selected.
    TapeLine* BeginLineEdit();
    // The editor for the line being edited; replaces (destroys) a leftover.
    void SetLineEditor(std::unique_ptr<LineEditor> editor);
    // Ends the edit of the line being edited: the editor ends (taking its text
    // when `take`) and its change is written into the line; the current
    // position moves to the line. With `notify`, a taken change requests a
    // recalculation. A number no double holds is not taken: the line keeps
    // its value and "Value Outside of Legal Range!" says why. Nothing happens
    // when no line is being edited.
    void EndLineEdit(bool take, bool notify);
    // EndLineEdit(true, true) when the line whose identity is `id` is still
    // the one being edited; an edit begun since is left alone.
    void TakeLineEdit(LineId id);
    // The line under in-place edit, or null.
    TapeLine* EditingLine() const { return editingLine; }
    // The kind (LineEditor) of the last in-place edit that changed its line;
    // 0 before the first. A taken note changes no number, so it asks for no
    // recalculation: it sets the modified flag and repaints the tape.
    int LastEditKind() const { return lastEditKind; }

    // ---- Notes and finding ------------------------------------------------
    // The line a note edit or a search starts from: the first selected line,
    // else the list box's caret line (the newest line right after an entry);
    // null while the tape is hidden or empty.
    TapeLine* TargetLine() const;
    // The index of the first line after `from` (-1: from the first line),
    // going round to the first line past the last, whose note holds `text`
    // or whose number, as the tape shows it, does; -1 when none does.
    int FindLine(const std::string& text, int from) const;
    // The line most recently put on the tape by Append or Insert, and the
    // first one since ForgetPlaced (a separator line that came before it
    // aside); null when there is none or it has left the tape. A paste of
    // tape lines gives each record's note to the line the record placed.
    TapeLine* LastPlaced() const { return lastPlaced; }
    TapeLine* FirstPlaced() const { return firstPlaced; }
    void ForgetPlaced() { firstPlaced = nullptr; }

    // ---- The list box -------------------------------------------------------
    // The list box the tape is shown in (null: hidden). Not owned.
    void AttachListBox(TapeListBox* box) { listBox = box; }
    TapeListBox* ListBox() const { return listBox; }
    // Adds every line to the (empty) list box with redrawing off, shows the
    // newest lines and repaints it.
    void FillListBox();
    // Scrolls so that the newest line is at the bottom of the view when the
    // tape holds more lines than it shows.
    void ShowNewestLines();

    // ==== Batches (tape/TapeBatch.cpp) =======================================
    // A batch brackets many changes (pasted or imported numbers, reused lines,
    // a recalculation) so that the list box is brought up to date once instead
    // of once per line. Pairs nest; only the outermost one counts. In between,
    // lines change in the model only: the list box keeps its items, and the
    // selection is the one the batch began with, less the lines that left the
    // tape. The outermost EndBatch refills the list box with redrawing off
    // when lines were added or removed (selecting those lines again), scrolls
    // it once (to the newest lines when lines were appended, else back to its
    // top line) and repaints it once. Nothing is touched without a list box.
    void BeginBatch();
    void EndBatch();
    bool InBatch() const { return batchDepth > 0; }
    // ==== End of batches =====================================================

    // ---- Reading the lines --------------------------------------------------
    const LineList& Lines() const { return lines; }
    int Count() const { return static_cast<int>(lines.size()); }
    // The line whose identity is `id`, or null when it is not on the tape.
    TapeLine* Find(LineId id) const;
    // The line's index in tape order, or -1.
    int IndexOf(const TapeLine* line) const;
    static LineId IdOf(const TapeLine* line) { return reinterpret_cast<LineId>(line); }

    // ==== Tape file operations (tape/TapeFile.cpp) ===========================
    // This block belongs to the tape file code, which declares its operations
    // here.
    // True when the caller may go on and lose the tape's contents (saving or
    // asking first as exitStyle says); false when the user cancelled.
    bool ConfirmDiscard();
    // Loads a tape file: `name`, or the one the open dialog gives for null.
    // ReadLoaded: the tape holds the file's lines, with what its trailer
    // keeps (TapeTrailer); a damaged trailer loses only that, and a box says
    // so. ReadForeign: the file is not
    // a tape file; the tape is empty and names it with the foreign flag set,
    // for the text import. ReadNothing: nothing was loaded (cancelled, not
    // opened, bad name, refused count or a damaged file).
    static constexpr int ReadLoaded = 0;
    static constexpr int ReadNothing = 1;
    static constexpr int ReadForeign = 2;
    int ReadTape(const char* name);
    // Save (0) and Save As (1). Writes a complete new file beside the old one
    // and puts it in the old one's place only when every byte was written, so
    // a failed save keeps the old file and the modified flag.
    void WriteTape(int forceDialog);
    // Puts lines read from a file onto the emptied tape as they are (no
    // capacity test, no separator lines, the modified flag untouched) and
    // fills the list box when it exists. `read` is left empty. A tape that
    // ends in a total gets a separator line before the next entry, as it did
    // before it was kept.
    void LoadLines(std::vector<std::unique_ptr<TapeLine>>& read);
    // New: after ConfirmDiscard, forgets the file name and empties the tape.
    // True when the tape was emptied.
    bool NewTape();
    // The syntax the tape file loaded last was made in (261, 262 or 263), as
    // its trailer says; 0 when the last ReadTape loaded no tape file.
    std::uint16_t LoadedSyntax() const { return loadedSyntax; }
    // ---- Copying (tape/TapeRendering.cpp) ----
    // The three clipboard renderings of the selected lines for Copy (32) or
    // Copy Only Numbers (361). With no line selected: empty texts, a block
    // counting 0 lines, and a reminder box.
    TapeRendering RenderSelection(int command) const;
    // ==== End of tape file operations ========================================

    // ==== Undo (tape/TapeUndo.cpp) ===========================================
    // The tape as an undo step keeps it: copies of the lines, the current
    // position, whether the last entry was a total (the next one then gets a
    // separator line) and what the list box showed: the selected lines and
    // its top line (-1: the tape was hidden).
    struct Snapshot {
        std::vector<TapeLine> lines;
        int position = 0;  // an index into lines; their count: past the end
        bool afterTotal = false;
        std::vector<int> selected;  // ascending
        int topIndex = -1;
    };
    Snapshot TakeSnapshot() const;
    // True when the tape holds exactly the snapshot's lines: the same values
    // in the same units, operator columns, operator codes, carried marks and
    // notes, in order.
    bool HoldsLines(const Snapshot& snapshot) const;
    // Puts the snapshot back. Any in-place edit is dropped, the lines that
    // differ are made again from the copies and a shown list box is brought
    // up to date with redrawing off, with the same lines selected and the
    // same top line (the newest lines when the tape was hidden then), and
    // repainted once. The file's name and flags are left alone.
    void Restore(const Snapshot& snapshot);
    // How many saves wrote the whole file (WriteTape) since the start.
    unsigned SaveCount() const { return saveCount; }
    // ==== End of undo ========================================================

private:
    LineList lines;
    LineList::iterator position;  // the current position in `lines`

public:
    int exitStyle = 2;  // unsaved contents on Clear/New/Open/close: 0 save, 1 ignore, 2 ask

private:
    bool afterTotal = false;
    TapeLine* editingLine = nullptr;
    TapeLine* lastPlaced = nullptr;
    TapeLine* firstPlaced = nullptr;
    int lastEditKind = 0;

public:
    // The tape file's name, stream and flags. Its modified flag is set only by
    // Append, Insert and a changed note, and cleared by Clear, loading and
    // saving; Undo and Redo put it back as it was, or set it when they go
    // past a save.
    FileSpec file;

private:
    TapeLine* firstInserted = nullptr;
    bool firstInsertedGone = false;  // the first inserted line has left the tape

public:
    int visibleLines = 5;  // lines the list box shows
    bool showNotes = true;  // the list box and the printed tape show the notes
    int lastClickX = 0;    // x of the last left press in a child of the main window

private:
    // Removes the first line and its list box item (redrawing as it is).
    void DropFirstLine();
    void Placed(TapeLine* line, const TapeLine* separator);
    LineList::iterator Erase(LineList::iterator at);
    void Place(LineList::iterator before, std::unique_ptr<TapeLine> line);
    LineList::iterator FindPosition(const TapeLine* line);
    bool CanSelectByCommand() const;

    // Undo (tape/TapeUndo.cpp): makes the lines those of the copies where
    // they differ, and the items of `box` (null: none) with them.
    void ReplaceLines(const std::vector<TapeLine>& copies, TapeListBox* box);

    // The list box while it takes changes line by line: null while hidden
    // and during a batch.
    TapeListBox* LiveListBox() const { return batchDepth ? nullptr : listBox; }
    // The lines selected in the list box (none without one), in tape order.
    int ListBoxSelection(std::vector<TapeLine*>& out) const;
    void RefillListBox();

    TapeHost& host;
    TapeListBox* listBox = nullptr;
    int batchDepth = 0;
    std::vector<TapeLine*> batchSelection;  // in tape order
    int batchTopIndex = 0;
    bool batchReshaped = false;  // lines were added or removed
    bool batchAppended = false;
    std::unique_ptr<LineEditor> editor;
    // The list node of the last line erased, emptied, for the next line that
    // is placed: a full tape that keeps rolling over allocates no nodes.
    LineList spareNode;
    unsigned saveCount = 0;
    std::uint16_t loadedSyntax = 0;
};
