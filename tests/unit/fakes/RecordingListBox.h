#pragma once
// A multiple-selection list box in memory: items with their data, a selection
// flag per item, top and caret index, and the redraw state. Every change is
// also logged as a short text ("add", "insert 3", "delete 0", "redraw 0",
// "top 5", ...) so tests can check the order of calls.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "tape/TapeListBox.h"

class RecordingListBox : public TapeListBox {
public:
    void AddItem(LineId line) override {
        items.push_back(line);
        selected.push_back(false);
        log.emplace_back("add");
    }
    void InsertItem(int index, LineId line) override {
        items.insert(items.begin() + index, line);
        selected.insert(selected.begin() + index, false);
        Log("insert ", index);
    }
    void DeleteItem(int index) override {
        items.erase(items.begin() + index);
        // Erasing from a vector<bool> moves bit by bit; with nothing selected
        // from `index` on, dropping the last flag leaves the same flags.
        if (std::find(selected.begin() + index, selected.end(), true) == selected.end())
            selected.pop_back();
        else
            selected.erase(selected.begin() + index);
        Log("delete ", index);
    }
    void ResetContent() override {
        items.clear();
        selected.clear();
        log.emplace_back("reset");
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
        Log(select ? "select " : "deselect ", index);
    }
    void SetTopIndex(int index) override {
        topIndex = index;
        Log("top ", index);
    }
    int TopIndex() const override { return topIndex; }
    int CaretIndex() const override { return caretIndex; }
    void SetCaretIndex(int index) override { caretIndex = index; }
    void ScrollToTop() override {
        topIndex = 0;
        log.emplace_back("scroll top");
    }
    void SetRedraw(bool on) override {
        redraw = on;
        log.emplace_back(on ? "redraw 1" : "redraw 0");
    }
    void Repaint() override { log.emplace_back("repaint"); }
    void Focus() override { log.emplace_back("focus"); }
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

private:
    // Logs `what` followed by the number, made in place: a rolling tape logs
    // half a million entries per import.
    void Log(const char* what, int number) {
        char text[32];
        const std::size_t length = std::strlen(what);
        std::memcpy(text, what, length);
        const std::to_chars_result end = std::to_chars(text + length, text + sizeof text, number);
        log.emplace_back(text, end.ptr);
    }
};
