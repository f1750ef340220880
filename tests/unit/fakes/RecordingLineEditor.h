#pragma once
// An in-place editor on a tape line that reports a prepared result: whether
// the line must change, and the value or operator it carries. Records how it
// was ended and sets *destroyed when it goes. A note editor carries a note.
#include <cstdint>
#include <string>
#include <vector>

#include "entry/LineEditor.h"

class RecordingLineEditor : public LineEditor {
public:
    static RecordingLineEditor* Number(double value, bool changed) {
        auto* editor = new RecordingLineEditor(NumberKind, changed);
        editor->value = value;
        return editor;
    }
    static RecordingLineEditor* Operator(char prefix, char symbol, std::uint16_t code, bool changed) {
        auto* editor = new RecordingLineEditor(OperatorKind, changed);
        editor->text[0] = prefix;
        editor->text[1] = symbol;
        editor->code = code;
        return editor;
    }
    static RecordingLineEditor* Note(const std::string& note, bool changed) {
        auto* editor = new RecordingLineEditor(NoteKind, changed);
        editor->note = note;
        return editor;
    }
    ~RecordingLineEditor() override {
        if (destroyed) *destroyed = true;
    }

    bool EndEdit(bool take) override {
        takes.push_back(take);
        return changed;
    }
    int Kind() const override { return kind; }
    double Value() const override { return value; }
    const char* OperatorText() const override { return text; }
    std::uint16_t OperatorCode() const override { return code; }
    std::string NoteText() const override { return note; }

    int kind;
    bool changed;
    double value = 0;
    char text[3] = {' ', ' ', '\0'};
    std::uint16_t code = 0;
    std::string note;
    std::vector<bool> takes;
    bool* destroyed = nullptr;

private:
    RecordingLineEditor(int kind, bool changed) : kind(kind), changed(changed) {}
};
