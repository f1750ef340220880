// Snapshots of the tape for undo: taken before a change, compared after it,
// and put back whole.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "tape/Tape.h"

namespace {
// Bit for bit: a value that only prints the same is a different value.
bool SameLine(const TapeLine& a, const TapeLine& b) {
    const double x = a.value.Value();
    const double y = b.value.Value();
    return std::memcmp(&x, &y, sizeof x) == 0 && a.value.Family() == b.value.Family() &&
           a.value.Code() == b.value.Code() && a.op == b.op && a.prefix == b.prefix && a.symbol == b.symbol;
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

void Tape::Restore(const Snapshot& snapshot) {
    const bool wasEditing = editingLine != nullptr;
    editor.reset();
    editingLine = nullptr;
    DeleteAll();
    firstInserted = nullptr;
    firstInsertedGone = false;
    for (const TapeLine& line : snapshot.lines) Place(lines.end(), std::make_unique<TapeLine>(line));
    position = std::next(lines.begin(), std::min(std::max(snapshot.position, 0), Count()));
    afterTotal = snapshot.afterTotal;
    if (!listBox) return;

    listBox->SetRedraw(false);
    listBox->ResetContent();
    for (const std::unique_ptr<TapeLine>& line : lines) listBox->AddItem(IdOf(line.get()));
    for (int index : snapshot.selected)
        if (index < Count()) listBox->SetSelected(true, index);
    if (snapshot.topIndex >= 0)
        listBox->SetTopIndex(std::min(snapshot.topIndex, std::max(Count() - 1, 0)));
    else
        ShowNewestLines();
    listBox->SetRedraw(true);
    listBox->Repaint();
    host.SetSelectionFlag(listBox->SelectedCount() > 0);
    if (wasEditing) host.FocusMainWindow();
}
