// More of Tape (tape/Tape.h), kept apart from Tape.cpp for its length.
// Snapshots of the tape for undo: taken before a change, compared after it,
// and put back.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "tape/Tape.h"

namespace {
// Bit for bit: a value that only prints the same is a different value.
bool SameLine(const TapeLine& a, const TapeLine& b) {
    const double x = a.value.Value();
    const double y = b.value.Value();
    return std::memcmp(&x, &y, sizeof x) == 0 && a.value.Family() == b.value.Family() &&
           a.value.Code() == b.value.Code() && a.op == b.op && a.prefix == b.prefix && a.symbol == b.symbol &&
           a.carried == b.carried && a.note == b.note;
}

const TapeLine& LineOf(const std::unique_ptr<TapeLine>& line) { return *line; }
const TapeLine& LineOf(const TapeLine& line) { return line; }

// How many lines come before the first one after the front that is alike
// `first`; 0 for none.
template <class Lines>
std::size_t LinesBefore(const Lines& lines, const TapeLine& first) {
    std::size_t index = 0;
    for (const auto& each : lines) {
        if (index > 0 && SameLine(LineOf(each), first)) return index;
        ++index;
    }
    return 0;
}
// A line made again from its copy, with its display text made anew when it
// is drawn: the decimals or the locale may have changed since the copy.
std::unique_ptr<TapeLine> FreshCopy(const TapeLine& copy) {
    auto line = std::make_unique<TapeLine>(copy);
    line->value.Set(line->value.Value());
    return line;
}
}  // namespace

Tape::Snapshot Tape::TakeSnapshot() const {
    Snapshot snapshot;
    snapshot.lines.reserve(lines.size());
    for (const std::unique_ptr<TapeLine>& line : lines) snapshot.lines.push_back(*line);
    const LineList::const_iterator at = position;
    snapshot.position = static_cast<int>(std::distance(lines.cbegin(), at));
    snapshot.afterTotal = afterTotal;
    if (listBox) {
        const int count = listBox->SelectedCount();
        if (count > 0) {
            snapshot.selected.resize(static_cast<std::size_t>(count));
            snapshot.selected.resize(static_cast<std::size_t>(listBox->SelectedItems(snapshot.selected.data(), count)));
        }
        snapshot.topIndex = listBox->TopIndex();
    }
    return snapshot;
}

bool Tape::HoldsLines(const Snapshot& snapshot) const {
    if (snapshot.lines.size() != lines.size()) return false;
    auto copy = snapshot.lines.begin();
    for (const std::unique_ptr<TapeLine>& line : lines)
        if (!SameLine(*line, *copy++)) return false;
    return true;
}

// Under Wine most of an undo's time went into the list box's scroll bar,
// drawn again for every new count of items; with redrawing off the shell's
// list box draws it once, and only when it looks different (see
// TapeListWindow). Finding the lines that differ and copying them is small.
void Tape::Restore(const Snapshot& snapshot) {
    const bool wasEditing = editingLine != nullptr;
    editor.reset();
    editingLine = nullptr;
    firstInserted = nullptr;
    firstInsertedGone = false;
    TapeListBox* box = LiveListBox();
    if (box) box->SetRedraw(false);
    ReplaceLines(snapshot.lines, box);
    position = std::next(lines.begin(), std::min(std::max(snapshot.position, 0), Count()));
    afterTotal = snapshot.afterTotal;
    if (!box) return;

    box->SetSelected(false, -1);
    for (int index : snapshot.selected)
        if (index < Count()) box->SetSelected(true, index);
    // The top line came from the list box when it held these lines.
    if (snapshot.topIndex >= 0)
        box->SetTopIndex(snapshot.topIndex);
    else
        ShowNewestLines();
    box->SetRedraw(true);
    box->Repaint();
    host.SetSelectionFlag(box->SelectedCount() > 0);
    if (wasEditing) host.FocusMainWindow();
}

// Lines alike at both ends stay, with their list box items; only the
// stretch between them is replaced, so a step over one entry touches one
// item even of a full tape. A full tape rolls (an entry drops its first
// line), so lines that were dropped or that come back at the front are
// taken first and the rest lines up again.
void Tape::ReplaceLines(const std::vector<TapeLine>& copies, TapeListBox* box) {
    if (!lines.empty() && !copies.empty() && !SameLine(*lines.front(), copies.front())) {
        const std::size_t dropped = LinesBefore(lines, copies.front());
        const std::size_t returning = LinesBefore(copies, *lines.front());
        if (dropped && (!returning || dropped <= returning)) {
            for (std::size_t i = 0; i < dropped; ++i) {
                Erase(lines.begin());
                if (box) box->DeleteItem(0);
            }
        } else {
            for (std::size_t i = 0; i < returning; ++i) {
                std::unique_ptr<TapeLine> line = FreshCopy(copies[i]);
                const LineId id = IdOf(line.get());
                Place(std::next(lines.begin(), static_cast<long>(i)), std::move(line));
                if (box) box->InsertItem(static_cast<int>(i), id);
            }
        }
    }

    std::size_t head = 0;
    LineList::iterator from = lines.begin();
    while (from != lines.end() && head < copies.size() && SameLine(**from, copies[head])) {
        ++from;
        ++head;
    }
    std::size_t end = copies.size();
    LineList::iterator to = lines.end();
    while (to != from && end > head && SameLine(**std::prev(to), copies[end - 1])) {
        --to;
        --end;
    }
    while (from != to) {
        from = Erase(from);
        if (box) box->DeleteItem(static_cast<int>(head));
    }
    for (std::size_t i = head; i < end; ++i) {
        std::unique_ptr<TapeLine> line = FreshCopy(copies[i]);
        const LineId id = IdOf(line.get());
        Place(to, std::move(line));
        if (box) box->InsertItem(static_cast<int>(i), id);
    }
}
