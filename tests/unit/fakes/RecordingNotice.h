#pragma once
// Records every message box and beep, and answers boxes with a chosen button.
// `onShow` runs while a box is shown, as the messages a real box's modal loop
// handles do.
#include <functional>
#include <string>
#include <vector>

#include "framework/Notice.h"

class RecordingNotice : public Notice {
public:
    struct Box {
        WindowRef owner;
        std::string text;
        bool hasCaption;
        std::string caption;
        unsigned style;
    };

    RecordingNotice() { SetCurrentNotice(this); }
    RecordingNotice(const RecordingNotice&) = delete;
    RecordingNotice& operator=(const RecordingNotice&) = delete;
    ~RecordingNotice() { SetCurrentNotice(nullptr); }

    int Show(WindowRef owner, const char* text, const char* caption, unsigned style) override {
        boxes.push_back({owner, text ? text : "", caption != nullptr, caption ? caption : "", style});
        if (onShow) onShow();
        return answer;
    }
    void Beep() override { ++beeps; }

    std::vector<Box> boxes;
    int beeps = 0;
    int answer = NoticeAnswer::Ok;
    std::function<void()> onShow;
};
