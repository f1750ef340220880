/*
 * Keeps the tape's lines in a linked list and mirrors them as ids, in the same order, in the list
 * box while there is a live one. Lines enter through Place and leave through Erase, which keep the
 * current position, the open editor, the insertion mark and the batch state in step; the callers
 * update the list box. EndLineEdit writes a finished in-place edit into its line and may ask the
 * host for a recalculation, for which the Seek methods move the shared position. During a batch
 * the selection is read from batchSelection instead of the list box.
 */
#include "tape/Tape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "base/Settings.h"
#include "base/SyntaxGlobals.h"
#include "framework/AppContext.h"
#include "resources/ids.h"
#include "tape/TapeNote.h"

namespace {
// "Last Dir" is read into a buffer of this many bytes: a folder of 260
// characters, each up to three bytes in UTF-8.
constexpr std::size_t LastDirSize = 3 * 260 + 1;

std::unique_ptr<TapeLine> SeparatorLine() { return std::make_unique<TapeLine>(0.0, TapeOpBlank, ' ', ' '); }

// A number edited to more digits than a double holds reads as an infinity:
// the line keeps its value, and the user learns why.
bool Admissible(const LineEditor& editor, WindowRef owner) {
    if (editor.Kind() != LineEditor::NumberKind || std::isfinite(editor.Value())) return true;
    CurrentNotice().Beep();
    CurrentNotice().Show(owner, EngineMessage::OutOfRange, nullptr, NoticeStyle::IconWarning);
    return false;
}

// Writes the editor's result into the line according to its kind. The last branch needs an
// operator text of at least two characters, prefix first and symbol second; the number and note
// editors return an empty text and must not reach it.
void ApplyEdit(const LineEditor& editor, TapeLine& line) {
    if (editor.Kind() == LineEditor::NumberKind) {
        line.value.Set(editor.Value());
        line.carried = false;
        // A number typed into a blank line makes it a number-only line.
        if (line.symbol == ' ') {
            line.op = '#';
            line.prefix = ' ';
            line.symbol = '#';
        }
    } else if (editor.Kind() == LineEditor::NoteKind) {
        line.note = BoundedNote(editor.NoteText());
    } else {
        const char* text = editor.OperatorText();
        line.op = editor.OperatorCode();
        line.prefix = text[0];
        line.symbol = text[1];
    }
}
}  // namespace

// Starts with no lines and no current line. The folder for the file dialogs falls back to the
// Windows directory when no "Last Dir" is stored.
Tape::Tape(TapeHost& host)
    : Component("History", IDM_TAPE_CONFIG), position(lines.end()), file(nullptr), host(host) {
    std::string directory = CurrentSettings().ReadString("Last Dir", "", LastDirSize);
    if (directory.empty()) directory = CurrentSettings().WindowsDirectory();
    file.directory.Assign(directory.c_str());
    file.defaultExtension = AppContext::FileExtension;
}

Tape::~Tape() { DeleteAll(); }

// ---- Changing the lines -----------------------------------------------------

bool Tape::Append(std::unique_ptr<TapeLine> line) {
    // The first line after a total gets a blank line before it, unless it is blank itself: a total
    // followed by 5 gives total, blank, 5. The flag is cleared before the nested Append, which
    // would otherwise add separators without end.
    const TapeLine* separator = nullptr;
    if (afterTotal) {
        afterTotal = false;
        if (line->symbol != ' ') {
            std::unique_ptr<TapeLine> blank = SeparatorLine();
            separator = blank.get();
            Append(std::move(blank));
        }
    }
    // Counted after the separator went in, since that line takes a place too: on a full tape a
    // number after a total pushes out two old lines.
    const bool full = Count() >= TapeCapacity;
    TapeListBox* box = LiveListBox();
    // A full tape keeps its count of items, so the list box's scroll bar
    // stays as it is: with redrawing off meanwhile, it is not drawn again.
    if (full && box) box->SetRedraw(false);
    if (full) DropFirstLine();
    const LineId id = IdOf(line.get());
    // Read now, because the line is moved away below.
    const bool total = line->symbol == 'T';
    TapeLine* added = line.get();
    Place(lines.end(), std::move(line));
    Placed(added, separator);
    file.modified = 1;
    if (batchDepth) batchAppended = true;
    if (box) {
        box->AddItem(id);
        ShowNewestLines();
        box->SetCaretIndex(Count() - 1);
        if (full) box->SetRedraw(true);
    }
    // Set last, so that it concerns the next line appended and not this one.
    if (total) afterTotal = true;
    return true;
}

// Inserts before the first selected line, or appends when nothing is selected. Returns false, with
// the tape unchanged, only when the tape is full and the insertion point is its first line.
bool Tape::Insert(std::unique_ptr<TapeLine> line) {
    const LineList::iterator before = FindPosition(FirstSelected());
    if (before == lines.end()) return Append(std::move(line));

    const bool full = Count() >= TapeCapacity;
    // Making room would drop the very line that `before` points at.
    if (full && before == lines.begin()) {
        CurrentNotice().Show(host.MainWindow(), "Cannot insert line before first entry because tape is full.",
                             "Warning", NoticeStyle::IconWarning);
        return false;
    }
    TapeListBox* box = LiveListBox();
    if (full && box) box->SetRedraw(false);
    if (full) DropFirstLine();
    TapeLine* added = line.get();
    Place(before, std::move(line));
    Placed(added, nullptr);
    // A mark whose line has gone still stands: recalculation then starts at
    // the first line, which covers it.
    if (!firstInserted && !firstInsertedGone) firstInserted = added;
    file.modified = 1;
    if (box) {
        // The index is looked up after a full tape has dropped its first line and item, so list
        // and list box agree on it.
        box->InsertItem(IndexOf(added), IdOf(added));
        if (full) box->SetRedraw(true);
    }
    return true;
}

// Removes the selected lines from the list and the list box in one pass, then leaves the position
// on the last line before the first deleted one, or on the first line when there is none, and asks
// for a recalculation. An open edit is taken first.
void Tape::DeleteSelected() {
    EndLineEdit(true, true);
    std::vector<TapeLine*> selected;
    if (SelectedLines(selected) == 0) return;

    listBox->SetRedraw(false);
    // Never a selected line, so its iterator outlives the deletions.
    LineList::iterator anchor = lines.end();
    bool selectedSeen = false;
    int index = 0;
    int deletions = 0;
    for (LineList::iterator it = lines.begin(); it != lines.end(); ++index) {
        if (std::find(selected.begin(), selected.end(), it->get()) == selected.end()) {
            if (!selectedSeen) anchor = it;
            ++it;
            continue;
        }
        selectedSeen = true;
        it = Erase(it);
        // `index` counts the rows as they were before the loop, and each deletion moves the later
        // ones up: with rows 2 and 5 selected, items 2 and 4 are deleted.
        listBox->DeleteItem(index - deletions);
        ++deletions;
    }
    if (visibleLines >= Count()) {
        listBox->ScrollToTop();
        listBox->SetSelected(false, -1);
    }
    listBox->SetRedraw(true);
    host.FocusMainWindow();
    host.SetSelectionFlag(false);

    position = anchor != lines.end() ? anchor : lines.begin();
    host.RequestRecalculation();
}

bool Tape::Clear(bool skipConfirmation) {
    EndLineEdit(false, true);
    if (!skipConfirmation && !ConfirmDiscard()) return false;
    if (listBox) {
        // Emptied before the lines are freed, so that no item is left naming a line that has gone.
        if (TapeListBox* box = LiveListBox()) box->ResetContent();
        host.SetSelectionFlag(false);
        host.FocusMainWindow();
    }
    DeleteAll();
    file.modified = 0;
    afterTotal = false;
    return true;
}

// Goes through Erase line by line, so that the editor, the marks and the position let go of each
// line as well.
void Tape::DeleteAll() {
    while (!lines.empty()) Erase(lines.begin());
}

// Records the newest line placed and the first one. A separator that Append has just put in gives
// up the first place to the line it was made for.
void Tape::Placed(TapeLine* line, const TapeLine* separator) {
    lastPlaced = line;
    if (!firstPlaced || firstPlaced == separator) firstPlaced = line;
}

void Tape::DropFirstLine() {
    Erase(lines.begin());
    // Erase does not touch the list box, so the matching item is removed here.
    if (TapeListBox* box = LiveListBox()) box->DeleteItem(0);
}

// Every removal goes through here, so nothing keeps a reference to a line that
// has left the tape: the current position moves on to the next line, an editor
// open on the line is dropped, and a first-inserted mark on it is kept only as
// "gone".
Tape::LineList::iterator Tape::Erase(LineList::iterator at) {
    TapeLine* line = at->get();
    if (line == editingLine) {
        editor.reset();
        editingLine = nullptr;
    }
    if (line == firstInserted) {
        firstInserted = nullptr;
        firstInsertedGone = true;
    }
    if (line == lastPlaced) lastPlaced = nullptr;
    if (line == firstPlaced) firstPlaced = nullptr;
    if (batchDepth) {
        batchReshaped = true;
        batchSelection.erase(std::remove(batchSelection.begin(), batchSelection.end(), line), batchSelection.end());
    }
    // Compared before the node moves: splicing keeps iterators valid, so a position left alone
    // would follow the node out of the tape.
    const bool atPosition = position == at;
    const LineList::iterator next = std::next(at);
    // One emptied node is kept for Place, so a full tape that drops a line and adds another reuses
    // it. Resetting the pointer is what frees the line.
    if (spareNode.empty()) {
        spareNode.splice(spareNode.end(), lines, at);
        spareNode.front().reset();
    } else {
        lines.erase(at);
    }
    if (atPosition) position = next;
    return next;
}

// Inserts the line before `before`, in the spare node when there is one.
// Like an insertion into the list, this leaves every iterator valid.
void Tape::Place(LineList::iterator before, std::unique_ptr<TapeLine> line) {
    if (batchDepth) batchReshaped = true;
    if (spareNode.empty()) {
        lines.insert(before, std::move(line));
        return;
    }
    spareNode.front() = std::move(line);
    lines.splice(before, spareNode, spareNode.begin());
}

// ---- Selection --------------------------------------------------------------

int Tape::SelectedLines(std::vector<TapeLine*>& out) const {
    if (!batchDepth) return ListBoxSelection(out);
    out = batchSelection;
    return static_cast<int>(out.size());
}

// Turns the selected items into lines by their ids. An id that belongs to no line is skipped, so
// the result can be shorter than the list box's own count.
int Tape::ListBoxSelection(std::vector<TapeLine*>& out) const {
    out.clear();
    const int count = listBox ? listBox->SelectedCount() : 0;
    if (count <= 0) return 0;
    std::vector<int> indices(static_cast<std::size_t>(count));
    const int got = listBox->SelectedItems(indices.data(), count);
    for (int i = 0; i < got && i < count; ++i)
        if (TapeLine* line = Find(listBox->ItemData(indices[static_cast<std::size_t>(i)]))) out.push_back(line);
    return static_cast<int>(out.size());
}

TapeLine* Tape::FirstSelected() const {
    if (batchDepth) return batchSelection.empty() ? nullptr : batchSelection.front();
    int index = 0;
    if (!listBox || listBox->SelectedItems(&index, 1) != 1) return nullptr;
    return Find(listBox->ItemData(index));
}

bool Tape::CanSelectByCommand() const { return LiveListBox() && !lines.empty(); }

void Tape::SelectAll() {
    if (!CanSelectByCommand()) return;
    listBox->SetSelected(true, -1);
    listBox->Focus();
    host.SetSelectionFlag(true);
}

void Tape::DeselectAll() {
    if (!CanSelectByCommand()) return;
    listBox->SetSelected(false, -1);
    listBox->Focus();
    // The host's flag follows what the list box reports after the call.
    if (listBox->SelectedCount() == 0) host.SetSelectionFlag(false);
}

void Tape::SelectAtCaret() {
    if (!CanSelectByCommand()) return;
    // Clears the whole selection first, so that the caret line ends up as the only one selected.
    listBox->SetSelected(false, -1);
    listBox->SetSelected(true, listBox->CaretIndex());
    listBox->Focus();
    host.SetSelectionFlag(true);
}

void Tape::SelectTopLine() {
    if (!CanSelectByCommand()) return;
    listBox->SetSelected(false, -1);
    listBox->SetSelected(true, listBox->TopIndex());
    listBox->Focus();
    host.SetSelectionFlag(true);
}

// ---- Recalculation ----------------------------------------------------------

TapeLine* Tape::SeekFirstInserted() {
    // The mark is used up by this call. When its line has gone, the position moves to the first
    // line but null is returned, so a caller must ask Current for the line; with no mark at all
    // the position stays where it was.
    TapeLine* marked = firstInserted;
    if (firstInserted)
        position = FindPosition(firstInserted);
    else if (firstInsertedGone)
        position = lines.begin();
    firstInserted = nullptr;
    firstInsertedGone = false;
    return marked;
}

TapeLine* Tape::SeekFirst() {
    position = lines.begin();
    return Current();
}

// Steps past the last line to the end, where it returns null and stays.
TapeLine* Tape::SeekNext() {
    if (position != lines.end()) ++position;
    return Current();
}

// From the end this steps back to the last line. On the first line it stays and returns that line
// again, so null cannot serve as the stop of a backward walk.
TapeLine* Tape::SeekPrevious() {
    if (position != lines.begin()) --position;
    return Current();
}

// A line that is not on the tape gives false and leaves the position alone.
bool Tape::SeekLine(const TapeLine* line) {
    const LineList::iterator at = FindPosition(line);
    if (at == lines.end()) return false;
    position = at;
    return true;
}

TapeLine* Tape::Current() const { return position == lines.end() ? nullptr : position->get(); }

// Walks back from the position to the nearest break and stops on the line after it, or on the
// first line when there is no break. With 5, break, 7, 8 and the position on 8 it returns 7.
TapeLine* Tape::SeekSegmentStart() {
    if (lines.empty()) {
        position = lines.end();
        return nullptr;
    }
    LineList::iterator at = position == lines.end() ? std::prev(lines.end()) : position;
    for (;;) {
        // The current line counts too: standing on a break moves forward to the line after it, and
        // when the break is the last line the result is null.
        if ((*at)->op == TapeOpBreak) {
            position = std::next(at);
            return Current();
        }
        if (at == lines.begin()) break;
        --at;
    }
    position = lines.begin();
    return Current();
}

// The symbols 'E' and '%' do not decide alone: with a blank prefix such a line does not count as
// calculated.
bool Tape::IsCalculated(const TapeLine& line) {
    return line.op == 'T' || line.op == 's' || (line.symbol == 'E' && line.prefix != ' ') ||
           (line.symbol == '%' && line.prefix != ' ');
}

void Tape::Repaint() {
    if (TapeListBox* box = LiveListBox()) box->Repaint();
}

// ---- In-place editing -------------------------------------------------------

TapeLine* Tape::BeginLineEdit() {
    EndLineEdit(true, true);
    TapeLine* line = FirstSelected();
    if (!line) return nullptr;
    editingLine = line;
    listBox->SetSelected(false, -1);
    listBox->Focus();
    host.SetSelectionFlag(false);
    return line;
}

void Tape::SetLineEditor(std::unique_ptr<LineEditor> newEditor) { editor = std::move(newEditor); }

// A change not taken needs no recalculation (the main window answers such a
// request by ending the edit, which has happened here), so only a taken change
// is sent on. The edit is detached before the editor ends, so that a nested
// end (the editor's focus change can draw a selected line) finds none.
void Tape::EndLineEdit(bool take, bool notify) {
    if (!editingLine) return;
    TapeLine* line = editingLine;
    const std::unique_ptr<LineEditor> ending = std::move(editor);
    editingLine = nullptr;
    bool changed = false;
    if (ending) changed = ending->EndEdit(take);
    // Looked up again by address, without touching the line, in case ending the editor has removed
    // it from the tape.
    const LineList::iterator at = FindPosition(line);
    if (at == lines.end()) return;
    if (changed) changed = Admissible(*ending, host.MainWindow());
    if (changed) {
        ApplyEdit(*ending, *line);
        lastEditKind = ending->Kind();
    }
    // The position lands on the edited line even when nothing changed.
    position = at;
    if (!changed || !take) return;
    // A note does not affect the numbers, so it marks the file modified and repaints, whatever
    // `notify` says.
    if (ending->Kind() == LineEditor::NoteKind) {
        file.modified = 1;
        Repaint();
    } else if (notify) {
        host.RequestRecalculation();
    }
}

// Does nothing unless `id` names the line now being edited, so a request for one line cannot end
// the edit of another.
void Tape::TakeLineEdit(LineId id) {
    if (editingLine && IdOf(editingLine) == id) EndLineEdit(true, true);
}

// ---- Notes and finding ------------------------------------------------------

TapeLine* Tape::TargetLine() const {
    if (TapeLine* selected = FirstSelected()) return selected;
    if (!LiveListBox()) return nullptr;
    return Find(listBox->ItemData(listBox->CaretIndex()));
}

// Searches from the line after `from`, wraps round and tries `from` itself last: with 5 lines and
// `from` 3 the order is 4, 0, 1, 2, 3. A `from` outside the tape starts at the first line. Returns
// -1 for an empty text or no match.
int Tape::FindLine(const std::string& text, int from) const {
    const int count = Count();
    if (text.empty() || count == 0) return -1;
    std::vector<const TapeLine*> order;
    order.reserve(lines.size());
    for (const std::unique_ptr<TapeLine>& line : lines) order.push_back(line.get());
    const int start = from < 0 || from >= count ? 0 : from + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        const TapeLine& line = *order[static_cast<std::size_t>(index)];
        // A blank line still holds a number, which must not match; its note can.
        const bool number = line.symbol != ' ' && std::strstr(line.value.Text(), text.c_str()) != nullptr;
        if (number || NoteContains(line.note, text)) return index;
    }
    return -1;
}

// ---- The list box -----------------------------------------------------------

void Tape::FillListBox() {
    if (!LiveListBox()) return;
    listBox->SetRedraw(false);
    for (const std::unique_ptr<TapeLine>& line : lines) listBox->AddItem(IdOf(line.get()));
    ShowNewestLines();
    listBox->SetRedraw(true);
    listBox->Repaint();
}

void Tape::ShowNewestLines() {
    // With 100 lines and 12 visible the top index is 88, which shows 88 to 99. A tape that fits is
    // not scrolled.
    if (LiveListBox() && Count() > visibleLines) listBox->SetTopIndex(Count() - visibleLines);
}

// ---- Reading the lines ------------------------------------------------------

TapeLine* Tape::Find(LineId id) const {
    for (const std::unique_ptr<TapeLine>& line : lines)
        if (IdOf(line.get()) == id) return line.get();
    return nullptr;
}

int Tape::IndexOf(const TapeLine* line) const {
    int index = 0;
    for (const std::unique_ptr<TapeLine>& each : lines) {
        if (each.get() == line) return index;
        ++index;
    }
    return -1;
}

// Compares addresses only, so null or the address of a line already freed is allowed and gives
// end().
Tape::LineList::iterator Tape::FindPosition(const TapeLine* line) {
    for (LineList::iterator it = lines.begin(); it != lines.end(); ++it)
        if (it->get() == line) return it;
    return lines.end();
}
