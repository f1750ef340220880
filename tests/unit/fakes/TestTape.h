#pragma once
// A Tape whose Create shows it in an in-memory list box, as the shell's tape
// shows it in the real one; Destroy hides it again. Construct with a host.
#include "tape/Tape.h"
#include "tests/unit/fakes/RecordingListBox.h"

class TestTape : public Tape {
public:
    using Tape::Tape;

    WindowRef Create(int top) override {
        y = top;
        box = RecordingListBox();
        AttachListBox(&box);
        FillListBox();
        handle = box.Window();
        return handle;
    }
    void Destroy() override {
        EndLineEdit(true, true);
        AttachListBox(nullptr);
        handle = 0;
    }

    RecordingListBox box;
};
