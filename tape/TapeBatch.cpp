// More of Tape (tape/Tape.h), kept apart from Tape.cpp for its length.
// Batches: many changes to the tape's lines, one update of its list box.
#include "tape/Tape.h"

#include <algorithm>

void Tape::BeginBatch() {
    if (batchDepth++ > 0) return;
    batchReshaped = false;
    batchAppended = false;
    ListBoxSelection(batchSelection);
    if (listBox) batchTopIndex = listBox->TopIndex();
}

void Tape::EndBatch() {
    if (--batchDepth > 0 || !listBox) return;
    if (batchReshaped) {
        RefillListBox();
        host.SetSelectionFlag(!batchSelection.empty());
    }
    listBox->Repaint();
    batchSelection.clear();
}

// The selection and the view as the lines changed one by one would have left
// them: lines keep their selection, appended lines bring the newest lines into
// view, and lines inserted above the view do not move it.
void Tape::RefillListBox() {
    listBox->SetRedraw(false);
    listBox->ResetContent();
    for (const std::unique_ptr<TapeLine>& line : lines) listBox->AddItem(IdOf(line.get()));
    int index = 0;
    for (const std::unique_ptr<TapeLine>& line : lines) {
        if (std::find(batchSelection.begin(), batchSelection.end(), line.get()) != batchSelection.end())
            listBox->SetSelected(true, index);
        ++index;
    }
    if (batchAppended && Count() > visibleLines)
        listBox->SetTopIndex(Count() - visibleLines);
    else
        listBox->SetTopIndex(std::min(batchTopIndex, std::max(Count() - 1, 0)));
    listBox->SetRedraw(true);
}
