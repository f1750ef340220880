#pragma once
// A multiple-selection list box in memory: items with their data, a selection
// flag per item, top and caret index, and the redraw state. Every change is
// also logged as a short text ("add", "insert 3", "delete 0", "redraw 0",
// "top 5", ...) so tests can check the order of calls.
#include <string>
#include <vector>

#include "tape/TapeListBox.h"

class RecordingListBox : public TapeListBox {
public:
    void AddItem(LineId line) override {
        items.push_back(line);
        selected.push_back(false);
        log.push_back("add");
    }
    void InsertItem(int index, LineId line) override {
        items.insert(items.begin() + index, line);
        selected.insert(selected.begin() + index, false);
        log.push_back("insert " + std::to_string(index));
    }
    void DeleteItem(int index) override {
        items.erase(items.begin() + index);
        selected.erase(selected.begin() + index);
        log.push_back("delete " + std::to_string(index));
    }
    void ResetContent() override {
        items.clear();
        selected.clear();
        log.push_back("reset");
    }
    int Count() const override { return static_cast<int>(items.size()); }
    int SelectedCount() const override {
        int count = 0;
        for (bool each : selected) count += each ? 1 : 0;
        return count;
    }
    int SelectedItems(int* indices, int room) const override {
        int written = 0;
        for (int i = 0; i < Count() && written < room; ++i)
            if (selected[static_cast<std::size_t>(i)]) indices[written++] = i;
        return written;
    }
    LineId ItemData(int index) const override {
        return index >= 0 && index < Count() ? items[static_cast<std::size_t>(index)] : 0;
    }
    void SetSelected(bool select, int index) override {
        if (index == -1)
            selected.assign(selected.size(), select);
        else if (index >= 0 && index < Count())
            selected[static_cast<std::size_t>(index)] = select;
        log.push_back(std::string(select ? "select " : "deselect ") + std::to_string(index));
    }
    void SetTopIndex(int index) override {
        topIndex = index;
        log.push_back("top " + std::to_string(index));
    }
    int TopIndex() const override { return topIndex; }
    int CaretIndex() const override { return caretIndex; }
    void ScrollToTop() override {
        topIndex = 0;
        log.push_back("scroll top");
    }
    void SetRedraw(bool on) override {
        redraw = on;
        log.push_back(on ? "redraw 1" : "redraw 0");
    }
    void Repaint() override { log.push_back("repaint"); }
    void Focus() override { log.push_back("focus"); }
    WindowRef Window() const override { return window; }

    // Test helper: the user selects these items (and only these).
    void Select(std::initializer_list<int> indices) {
        selected.assign(selected.size(), false);
        for (int i : indices) selected[static_cast<std::size_t>(i)] = true;
    }
    bool Logged(const std::string& entry) const {
        for (const std::string& each : log)
            if (each == entry) return true;
        return false;
    }

    std::vector<LineId> items;
    std::vector<bool> selected;
    int topIndex = 0;
    int caretIndex = 0;
    bool redraw = true;
    WindowRef window = 0x160;
    std::vector<std::string> log;
};
