#pragma once
// The edit control of a NumberField: records what is shown and typed into it.
// `editing` stands for a running in-place edit with `text` in the control;
// ending it with take commits `text` into the field, as the shell's control
// does once it has left in-place editing.
#include <string>
#include <vector>

#include "entry/EntryControl.h"
#include "entry/NumberField.h"

class RecordingEntryControl : public EntryControl {
public:
    explicit RecordingEntryControl(NumberField& field) : field(field) { field.AttachControl(this); }
    RecordingEntryControl(const RecordingEntryControl&) = delete;
    RecordingEntryControl& operator=(const RecordingEntryControl&) = delete;
    ~RecordingEntryControl() { field.AttachControl(nullptr); }

    bool IsEditing() const override { return editing; }
    void TypeChar(char character) override { typed.push_back(character); }
    void EndEdit(bool take) override {
        editing = false;
        ends.push_back(take);
        if (take) field.CommitText(text.c_str(), static_cast<int>(text.size()));
    }
    std::string Text() const override { return text; }
    void Show(const char* shownText) override { shown.emplace_back(shownText); }
    void SetRedraw(bool on) override { redraws.push_back(on); }
    WindowRef Window() const override { return 0x200; }

    // The text shown last.
    std::string Display() const { return shown.empty() ? std::string() : shown.back(); }

    NumberField& field;
    bool editing = false;
    std::string text;  // the control's text while editing
    std::string typed;
    std::vector<bool> ends;
    std::vector<std::string> shown;
    std::vector<bool> redraws;
};
